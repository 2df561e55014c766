<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="en">
<context>
    <name>APVst3FxNode</name>
    <message>
        <source>a plugin</source>
        <translation>ένα πρόσθετο</translation>
    </message>
    <message>
        <source>the effects rack is held up by %1, which does not return</source>
        <translation>η σειρά εφέ καθυστερεί από το %1, που δεν επιστρέφει</translation>
    </message>
    <message>
        <source>it refused the processing set-up</source>
        <translation>αρνήθηκε τη ρύθμιση της επεξεργασίας</translation>
    </message>
    <message>
        <source>it refused to be activated</source>
        <translation>αρνήθηκε να ενεργοποιηθεί</translation>
    </message>
    <message>
        <source>it refused to start processing</source>
        <translation>αρνήθηκε να ξεκινήσει την επεξεργασία</translation>
    </message>
    <message>
        <source>too slow for real time</source>
        <translation>πολύ αργό για πραγματικό χρόνο</translation>
    </message>
    <message>
        <source>holds the audio thread and does not return</source>
        <translation>κρατά το νήμα ήχου και δεν επιστρέφει</translation>
    </message>
</context>
<context>
    <name>AudioChainService</name>
    <message>
        <source>Device %1 could not be initialized.</source>
        <translation>Δεν ήταν δυνατή η προετοιμασία της συσκευής %1.</translation>
    </message>
    <message>
        <source>Failed to start audio device</source>
        <translation>Αποτυχία εκκίνησης συσκευής ήχου</translation>
    </message>
    <message>
        <source>Failed to start audio input</source>
        <translation>Αποτυχία εκκίνησης εισόδου ήχου</translation>
    </message>
    <message>
        <source>Failed to start audio output</source>
        <translation>Αποτυχία εκκίνησης εξόδου ήχου</translation>
    </message>
    <message>
        <source>an effect</source>
        <translation>ένα εφέ</translation>
    </message>
    <message>
        <source>Audio settings not applied</source>
        <translation>Οι ρυθμίσεις ήχου δεν εφαρμόστηκαν</translation>
    </message>
    <message>
        <source>The audio processing cannot be set up again: the VST3 plugin %1 does not return from processing and holds the audio thread. No audio reaches the stations and the recording. Save your work and restart ORVIX.</source>
        <translation>Η επεξεργασία ήχου δεν μπορεί να ρυθμιστεί ξανά: το πρόσθετο VST3 %1 δεν επιστρέφει από την επεξεργασία και κρατά το νήμα ήχου. Κανένας ήχος δεν φτάνει στους σταθμούς και στην εγγραφή. Αποθηκεύστε την εργασία σας και επανεκκινήστε το ORVIX.</translation>
    </message>
</context>
<context>
    <name>AudioDeviceRecovery</name>
    <message>
        <source>Audio Device Lost</source>
        <translation>Η συσκευή ήχου χάθηκε</translation>
    </message>
    <message>
        <source>%1 stopped answering (its audio server may have gone away). The stations and the recording go on with silence; ORVIX opens the device again as soon as it is back.</source>
        <translation>Η %1 σταμάτησε να αποκρίνεται (ο διακομιστής ήχου της ίσως δεν υπάρχει πια). Οι σταθμοί και η εγγραφή συνεχίζουν με σιωπή· το ORVIX ανοίγει ξανά τη συσκευή μόλις επιστρέψει.</translation>
    </message>
    <message>
        <source>%1 cannot be opened again without a restart of ORVIX (%2).</source>
        <translation>Η %1 δεν μπορεί να ανοίξει ξανά χωρίς επανεκκίνηση του ORVIX (%2).</translation>
    </message>
    <message>
        <source>%1 lacks the channels picked for %2 (%3). %2 stays silent; ORVIX joins it as soon as they appear.</source>
        <translation>Στο %1 λείπουν τα κανάλια που επιλέχθηκαν για το %2 (%3). Το %2 μένει σιωπηλό· το ORVIX το συνδέει μόλις εμφανιστούν.</translation>
    </message>
    <message>
        <source>Audio Channels Missing</source>
        <translation>Λείπουν κανάλια ήχου</translation>
    </message>
    <message>
        <source>Audio Server Stalled</source>
        <translation>Ο διακομιστής ήχου σταμάτησε</translation>
    </message>
    <message>
        <source>The %1 audio server has stopped running (stopped or hung): no audio comes from %2. The stations and the recording go on with silence until it runs again.</source>
        <translation>Ο διακομιστής ήχου %1 σταμάτησε να λειτουργεί (σταματημένος ή κολλημένος): δεν έρχεται ήχος από %2. Οι σταθμοί και η εγγραφή συνεχίζουν με σιωπή μέχρι να λειτουργήσει ξανά.</translation>
    </message>
</context>
<context>
    <name>AudioLibraryWidget</name>
    <message>
        <source>Filter library</source>
        <translation>Φιλτράρισμα βιβλιοθήκης</translation>
    </message>
    <message>
        <source>Search audio library...</source>
        <translation>Αναζήτηση στη βιβλιοθήκη ήχου...</translation>
    </message>
    <message>
        <source>Audio library</source>
        <translation>Βιβλιοθήκη ήχου</translation>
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
        <translation>Τίτλος</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Καλλιτέχνης</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Άλμπουμ</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Διάρκεια</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Διαδρομή</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Ετικέτες</translation>
    </message>
    <message>
        <source>LUFS</source>
        <translation>LUFS</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Audio library actions</source>
        <translation>Ενέργειες βιβλιοθήκης ήχου</translation>
    </message>
    <message>
        <source>Audio library menu</source>
        <translation>Μενού βιβλιοθήκης ήχου</translation>
    </message>
    <message>
        <source>Audio Library</source>
        <translation>Βιβλιοθήκη ήχου</translation>
    </message>
    <message>
        <source>Select all visible tracks</source>
        <translation>Επιλογή όλων των ορατών κομματιών</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <source>Deselect all tracks</source>
        <translation>Αποεπιλογή όλων των κομματιών</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Αποεπιλογή όλων</translation>
    </message>
    <message>
        <source>Add selected tracks to the show list</source>
        <translation>Προσθήκη των επιλεγμένων κομματιών στη λίστα εκπομπής</translation>
    </message>
    <message>
        <source>Add Selected to Show</source>
        <translation>Προσθήκη επιλεγμένων στην εκπομπή</translation>
    </message>
    <message>
        <source>0 tracks | Total: 00:00</source>
        <translation>0 κομμάτια | Σύνολο: 00:00</translation>
    </message>
    <message>
        <source>Metadata scan progress</source>
        <translation>Πρόοδος σάρωσης μεταδεδομένων</translation>
    </message>
    <message>
        <source>Remove selected tracks from audio library</source>
        <translation>Αφαίρεση των επιλεγμένων κομματιών από τη βιβλιοθήκη ήχου</translation>
    </message>
    <message>
        <source>Locate...</source>
        <translation>Εντοπισμός...</translation>
    </message>
    <message>
        <source>Remove from Library...</source>
        <translation>Αφαίρεση από τη βιβλιοθήκη...</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) can&apos;t be found.</source>
        <translation>
            <numerusform>Δεν βρέθηκε %n κομμάτι.</numerusform>
            <numerusform>Δεν βρέθηκαν %n κομμάτια.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your library is empty.</source>
        <translation>Η βιβλιοθήκη σας είναι κενή.</translation>
    </message>
    <message>
        <source>Drag music files or folders here, or use Audio Library ▸ Add Files... / Add Folder...</source>
        <translation>Σύρετε εδώ αρχεία μουσικής ή φακέλους ή χρησιμοποιήστε Βιβλιοθήκη ήχου ▸ Προσθήκη αρχείων... / Προσθήκη φακέλου...</translation>
    </message>
    <message>
        <source>Loaded on Deck A and Deck B</source>
        <translation>Φορτωμένο στο Deck A και στο Deck B</translation>
    </message>
    <message>
        <source>Loaded on Deck A</source>
        <translation>Φορτωμένο στο Deck A</translation>
    </message>
    <message>
        <source>Loaded on Deck B</source>
        <translation>Φορτωμένο στο Deck B</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Χωρίς τίτλο</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation>%1 από %2</translation>
    </message>
    <message>
        <source>loaded on Deck A and Deck B</source>
        <translation>φορτωμένο στο Deck A και στο Deck B</translation>
    </message>
    <message>
        <source>loaded on Deck A</source>
        <translation>φορτωμένο στο Deck A</translation>
    </message>
    <message>
        <source>loaded on Deck B</source>
        <translation>φορτωμένο στο Deck B</translation>
    </message>
    <message>
        <source>file missing</source>
        <translation>λείπει το αρχείο</translation>
    </message>
</context>
<context>
    <name>AudioSettingsPage</name>
    <message>
        <source>Audio Settings</source>
        <translation>Ρυθμίσεις ήχου</translation>
    </message>
    <message>
        <source>Audio Devices</source>
        <translation>Συσκευές ήχου</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Ρυθμός δειγματοληψίας</translation>
    </message>
    <message>
        <source>Buffer Size</source>
        <translation>Μέγεθος buffer</translation>
    </message>
    <message>
        <source>Update device lists</source>
        <translation>Ενημέρωση λιστών συσκευών</translation>
    </message>
    <message>
        <source>Search the audio devices again (hold Shift to probe every device anew)</source>
        <translation>Νέα αναζήτηση συσκευών ήχου (κρατήστε πατημένο το Shift για νέο έλεγχο κάθε συσκευής)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Όνομα συσκευής</translation>
    </message>
    <message>
        <source>Left Ch.</source>
        <translation>Αριστ. κανάλι</translation>
    </message>
    <message>
        <source>Right Ch.</source>
        <translation>Δεξ. κανάλι</translation>
    </message>
    <message>
        <source>Input 1:</source>
        <translation>Είσοδος 1:</translation>
    </message>
    <message>
        <source>Select input device 1</source>
        <translation>Επιλογή συσκευής εισόδου 1</translation>
    </message>
    <message>
        <source>Input 1 device</source>
        <translation>Συσκευή εισόδου 1</translation>
    </message>
    <message>
        <source>Select left channel number for input device 1</source>
        <translation>Επιλογή αριθμού αριστερού καναλιού για τη συσκευή εισόδου 1</translation>
    </message>
    <message>
        <source>Input 1 left channel</source>
        <translation>Αριστερό κανάλι εισόδου 1</translation>
    </message>
    <message>
        <source>Select right channel number for input device 1</source>
        <translation>Επιλογή αριθμού δεξιού καναλιού για τη συσκευή εισόδου 1</translation>
    </message>
    <message>
        <source>Input 1 right channel</source>
        <translation>Δεξί κανάλι εισόδου 1</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Μονοφωνικό</translation>
    </message>
    <message>
        <source>Sum left and right channels of input device 1 to mono</source>
        <translation>Άθροιση αριστερού και δεξιού καναλιού της συσκευής εισόδου 1 σε μονοφωνικό</translation>
    </message>
    <message>
        <source>Input 1 mono</source>
        <translation>Είσοδος 1 μονοφωνική</translation>
    </message>
    <message>
        <source>Input 2:</source>
        <translation>Είσοδος 2:</translation>
    </message>
    <message>
        <source>Select input device 2</source>
        <translation>Επιλογή συσκευής εισόδου 2</translation>
    </message>
    <message>
        <source>Input 2 device</source>
        <translation>Συσκευή εισόδου 2</translation>
    </message>
    <message>
        <source>Select left channel number for input device 2</source>
        <translation>Επιλογή αριθμού αριστερού καναλιού για τη συσκευή εισόδου 2</translation>
    </message>
    <message>
        <source>Input 2 left channel</source>
        <translation>Αριστερό κανάλι εισόδου 2</translation>
    </message>
    <message>
        <source>Select right channel number for input device 2</source>
        <translation>Επιλογή αριθμού δεξιού καναλιού για τη συσκευή εισόδου 2</translation>
    </message>
    <message>
        <source>Input 2 right channel</source>
        <translation>Δεξί κανάλι εισόδου 2</translation>
    </message>
    <message>
        <source>Sum left and right channels of input device 2 to mono</source>
        <translation>Άθροιση αριστερού και δεξιού καναλιού της συσκευής εισόδου 2 σε μονοφωνικό</translation>
    </message>
    <message>
        <source>Input 2 mono</source>
        <translation>Είσοδος 2 μονοφωνική</translation>
    </message>
    <message>
        <source>Monitor:</source>
        <translation>Παρακολούθηση:</translation>
    </message>
    <message>
        <source>Select monitor device</source>
        <translation>Επιλογή συσκευής παρακολούθησης</translation>
    </message>
    <message>
        <source>Monitor device</source>
        <translation>Συσκευή παρακολούθησης</translation>
    </message>
    <message>
        <source>Select left channel number for monitor device</source>
        <translation>Επιλογή αριθμού αριστερού καναλιού για τη συσκευή παρακολούθησης</translation>
    </message>
    <message>
        <source>Monitor left channel</source>
        <translation>Αριστερό κανάλι παρακολούθησης</translation>
    </message>
    <message>
        <source>Select right channel number for monitor device</source>
        <translation>Επιλογή αριθμού δεξιού καναλιού για τη συσκευή παρακολούθησης</translation>
    </message>
    <message>
        <source>Monitor right channel</source>
        <translation>Δεξί κανάλι παρακολούθησης</translation>
    </message>
    <message>
        <source>Enable ASIO support</source>
        <translation>Ενεργοποίηση υποστήριξης ASIO</translation>
    </message>
    <message>
        <source>Use the ASIO host API for audio devices</source>
        <translation>Χρήση του ASIO host API για τις συσκευές ήχου</translation>
    </message>
    <message>
        <source>Channel mode (Mono/Stereo) for the streaming and recording encoders</source>
        <translation>Λειτουργία καναλιών (μονοφωνικό/στερεοφωνικό) για τους κωδικοποιητές μετάδοσης και εγγραφής</translation>
    </message>
    <message>
        <source>Channel Mode</source>
        <translation>Λειτουργία καναλιών</translation>
    </message>
    <message>
        <source>Streaming output</source>
        <translation>Έξοδος μετάδοσης</translation>
    </message>
    <message>
        <source>Recording output</source>
        <translation>Έξοδος εγγραφής</translation>
    </message>
    <message>
        <source>Select whether the streaming encoders should produce a Mono or Stereo signal</source>
        <translation>Επιλέξτε αν οι κωδικοποιητές μετάδοσης θα παράγουν μονοφωνικό ή στερεοφωνικό σήμα</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Στερεοφωνικό</translation>
    </message>
    <message>
        <source>Select whether the recording encoder should produce a Mono or Stereo signal</source>
        <translation>Επιλέξτε αν ο κωδικοποιητής εγγραφής θα παράγει μονοφωνικό ή στερεοφωνικό σήμα</translation>
    </message>
    <message>
        <source>Enable/Disable auto ducking</source>
        <translation>Ενεργοποίηση/απενεργοποίηση αυτόματης εξασθένησης</translation>
    </message>
    <message>
        <source>Enable Auto Ducking</source>
        <translation>Αυτόματη εξασθένηση (ducking)</translation>
    </message>
    <message>
        <source>Select which signal Input device 2 should duck</source>
        <translation>Επιλέξτε ποιο σήμα εξασθενεί η συσκευή εισόδου 2</translation>
    </message>
    <message>
        <source>Input Device 2 ducks</source>
        <translation>Η συσκευή εισόδου 2 εξασθενεί</translation>
    </message>
    <message>
        <source>Input Device 1</source>
        <translation>Συσκευή εισόδου 1</translation>
    </message>
    <message>
        <source>Audio Player</source>
        <translation>Αναπαραγωγέας ήχου</translation>
    </message>
    <message>
        <source>Ducking Threshold</source>
        <translation>Κατώφλι εξασθένησης</translation>
    </message>
    <message>
        <source>Ducking Amount</source>
        <translation>Ποσό εξασθένησης</translation>
    </message>
    <message>
        <source>Set the dB level that the audio signal of input 2 must exceed to start ducking the selected destination</source>
        <translation>Ορίστε τη στάθμη σε dB που πρέπει να ξεπεράσει το σήμα της εισόδου 2 για να αρχίσει η εξασθένηση του επιλεγμένου προορισμού</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>Define how many dBs the selected destination should be attenuated when input 2 exceeds the Ducking Threshold</source>
        <translation>Ορίστε πόσα dB θα εξασθενεί ο επιλεγμένος προορισμός όταν η είσοδος 2 ξεπερνά το κατώφλι εξασθένησης</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Επίθεση</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Αποδέσμευση</translation>
    </message>
    <message>
        <source>Define how fast the ducking should start when the Ducking Threshold is exceeded</source>
        <translation>Ορίστε πόσο γρήγορα θα ξεκινά η εξασθένηση όταν ξεπεραστεί το κατώφλι εξασθένησης</translation>
    </message>
    <message>
        <source>Ducking attack</source>
        <translation>Επίθεση εξασθένησης</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Define how fast the ducking should fade out when the signal falls below the Ducking Threshold</source>
        <translation>Ορίστε πόσο γρήγορα θα σβήνει η εξασθένηση όταν το σήμα πέσει κάτω από το κατώφλι εξασθένησης</translation>
    </message>
    <message>
        <source>Ducking release</source>
        <translation>Αποδέσμευση εξασθένησης</translation>
    </message>
    <message>
        <source>Signal/Silence detection</source>
        <translation>Ανίχνευση σήματος/σιωπής</translation>
    </message>
    <message>
        <source>Signal threshold</source>
        <translation>Κατώφλι σήματος</translation>
    </message>
    <message>
        <source>Silence threshold</source>
        <translation>Κατώφλι σιωπής</translation>
    </message>
    <message>
        <source>Set the dB level at which the application detects that an audio signal is present</source>
        <translation>Ορίστε τη στάθμη σε dB από την οποία η εφαρμογή ανιχνεύει ότι υπάρχει σήμα ήχου</translation>
    </message>
    <message>
        <source>Set the dB level below which the application detects that the audio signal has stopped</source>
        <translation>Ορίστε τη στάθμη σε dB κάτω από την οποία η εφαρμογή ανιχνεύει ότι το σήμα ήχου σταμάτησε</translation>
    </message>
    <message>
        <source>Signal duration</source>
        <translation>Διάρκεια σήματος</translation>
    </message>
    <message>
        <source>Silence duration</source>
        <translation>Διάρκεια σιωπής</translation>
    </message>
    <message>
        <source>Define how long the signal must be above the threshold until a signal is detected</source>
        <translation>Ορίστε πόσο διάστημα πρέπει το σήμα να είναι πάνω από το κατώφλι για να ανιχνευθεί σήμα</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Define how long the signal must be below the threshold until silence is detected</source>
        <translation>Ορίστε πόσο διάστημα πρέπει το σήμα να είναι κάτω από το κατώφλι για να ανιχνευθεί σιωπή</translation>
    </message>
    <message>
        <source>PortAudio</source>
        <translation>PortAudio</translation>
    </message>
    <message>
        <source>Disable Dithering</source>
        <translation>Απενεργοποίηση dithering</translation>
    </message>
    <message>
        <source>Enable/Disable dithering of the PortAudio library</source>
        <translation>Ενεργοποίηση/απενεργοποίηση του dithering της βιβλιοθήκης PortAudio</translation>
    </message>
    <message>
        <source>Developer</source>
        <translation>Προγραμματιστής</translation>
    </message>
    <message>
        <source>Enable Audio Debug</source>
        <translation>Αποσφαλμάτωση ήχου</translation>
    </message>
    <message>
        <source>Records raw audio of the input path into debug files. Enable it only when support asks for it: the files grow quickly.</source>
        <translation>Καταγράφει τον ανεπεξέργαστο ήχο της διαδρομής εισόδου σε αρχεία αποσφαλμάτωσης. Ενεργοποιήστε το μόνο όταν το ζητήσει η υποστήριξη: τα αρχεία μεγαλώνουν γρήγορα.</translation>
    </message>
    <message>
        <source>Open Debug Files Location</source>
        <translation>Άνοιγμα θέσης αρχείων αποσφαλμάτωσης</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Καμία</translation>
    </message>
    <message>
        <source>When its audio server runs again, press &quot;%1&quot; and choose it again.</source>
        <translation>Όταν ο διακομιστής ήχου της λειτουργήσει ξανά, πατήστε «%1» και επιλέξτε την ξανά.</translation>
    </message>
    <message>
        <source>The audio library cannot be started afresh (%1): restart ORVIX to use it again.</source>
        <translation>Η βιβλιοθήκη λογισμικού ήχου (PortAudio) δεν μπορεί να ξεκινήσει από την αρχή (%1): επανεκκινήστε το ORVIX για να τη χρησιμοποιήσετε ξανά.</translation>
    </message>
    <message>
        <source>Audio Device Lost</source>
        <translation>Η συσκευή ήχου χάθηκε</translation>
    </message>
    <message>
        <source>%1 stopped answering (its audio server may have gone away) and is set to None.

</source>
        <translation>Η %1 σταμάτησε να αποκρίνεται (ο διακομιστής ήχου της ίσως δεν υπάρχει πια) και ορίστηκε σε «Καμία».

</translation>
    </message>
    <message>
        <source>Buffer Size Restricted</source>
        <translation>Περιορισμός μεγέθους buffer</translation>
    </message>
    <message>
        <source>A buffer size lower than 50 ms is not supported with DirectSound devices.
ORVIX has changed the buffer size to 50 ms.</source>
        <translation>Μέγεθος buffer μικρότερο από 50 ms δεν υποστηρίζεται με συσκευές DirectSound.
Το ORVIX άλλαξε το μέγεθος buffer σε 50 ms.</translation>
    </message>
    <message>
        <source>Invalid Device</source>
        <translation>Μη έγκυρη συσκευή</translation>
    </message>
    <message>
        <source>The selected device could not be found.</source>
        <translation>Η επιλεγμένη συσκευή δεν βρέθηκε.</translation>
    </message>
    <message>
        <source>Failed to start audio device</source>
        <translation>Αποτυχία εκκίνησης συσκευής ήχου</translation>
    </message>
    <message>
        <source>The selected device could not be initialized.
Switching back to previous device.</source>
        <translation>Δεν ήταν δυνατή η προετοιμασία της επιλεγμένης συσκευής.
Επιστροφή στην προηγούμενη συσκευή.</translation>
    </message>
    <message>
        <source>The selected sample rate could not be initialized.
Switching back to previous sample rate.</source>
        <translation>Δεν ήταν δυνατή η προετοιμασία του επιλεγμένου ρυθμού δειγματοληψίας.
Επιστροφή στον προηγούμενο ρυθμό δειγματοληψίας.</translation>
    </message>
    <message>
        <source>Buffer Size Warning</source>
        <translation>Προειδοποίηση μεγέθους buffer</translation>
    </message>
    <message>
        <source>Using a buffer size of less than 50 ms may cause audio distortion on the monitor output.</source>
        <translation>Μέγεθος buffer μικρότερο από 50 ms μπορεί να προκαλέσει παραμόρφωση ήχου στην έξοδο παρακολούθησης.</translation>
    </message>
    <message>
        <source>Failed to apply buffer size</source>
        <translation>Αποτυχία εφαρμογής μεγέθους buffer</translation>
    </message>
    <message>
        <source>The selected buffer size could not be applied.
Switching back to previous buffer size.</source>
        <translation>Δεν ήταν δυνατή η εφαρμογή του επιλεγμένου μεγέθους buffer.
Επιστροφή στο προηγούμενο μέγεθος buffer.</translation>
    </message>
    <message>
        <source>Failed to update sum-to-mono</source>
        <translation>Αποτυχία ενημέρωσης άθροισης σε μονοφωνικό</translation>
    </message>
    <message>
        <source>The sum-to-mono mode could not be initialized.
Switching back to previous setting.</source>
        <translation>Δεν ήταν δυνατή η προετοιμασία της λειτουργίας άθροισης σε μονοφωνικό.
Επιστροφή στην προηγούμενη ρύθμιση.</translation>
    </message>
    <message>
        <source>Failed to update streaming channel mode</source>
        <translation>Αποτυχία ενημέρωσης λειτουργίας καναλιών μετάδοσης</translation>
    </message>
    <message>
        <source>The selected streaming channel mode could not be applied.
Reverting to previous setting.</source>
        <translation>Δεν ήταν δυνατή η εφαρμογή της επιλεγμένης λειτουργίας καναλιών μετάδοσης.
Επαναφορά της προηγούμενης ρύθμισης.</translation>
    </message>
    <message>
        <source>Failed to update recording channel mode</source>
        <translation>Αποτυχία ενημέρωσης λειτουργίας καναλιών εγγραφής</translation>
    </message>
    <message>
        <source>The selected recording channel mode could not be applied.
Reverting to previous setting.</source>
        <translation>Δεν ήταν δυνατή η εφαρμογή της επιλεγμένης λειτουργίας καναλιών εγγραφής.
Επαναφορά της προηγούμενης ρύθμισης.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>Use as input 1</source>
        <translation>Χρήση ως είσοδος 1</translation>
    </message>
    <message>
        <source>Use as input 2</source>
        <translation>Χρήση ως είσοδος 2</translation>
    </message>
    <message>
        <source>Use as monitor</source>
        <translation>Χρήση για παρακολούθηση</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>New Audio Device Found</source>
        <translation>Βρέθηκε νέα συσκευή ήχου</translation>
    </message>
    <message>
        <source>A new audio device has been found?

%1

</source>
        <translation>Βρέθηκε νέα συσκευή ήχου:

%1

</translation>
    </message>
    <message>
        <source>Enabling ASIO support may cause ORVIX to interact with other audio applications during startup or when audio settings are changed.

For example, Spotify may stop playback of the current track.</source>
        <translation>Η ενεργοποίηση της υποστήριξης ASIO μπορεί να κάνει το ORVIX να επηρεάζει άλλες εφαρμογές ήχου κατά την εκκίνηση ή όταν αλλάζουν οι ρυθμίσεις ήχου.

Για παράδειγμα, το Spotify μπορεί να σταματήσει την αναπαραγωγή του τρέχοντος κομματιού.</translation>
    </message>
    <message>
        <source>Enable ASIO</source>
        <translation>Ενεργοποίηση ASIO</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Audio Debug</source>
        <translation>Αποσφαλμάτωση ήχου</translation>
    </message>
    <message>
        <source>The audio debug files could not be opened.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα των αρχείων αποσφαλμάτωσης ήχου.</translation>
    </message>
    <message>
        <source>The audio debug files could not be opened.

%1</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα των αρχείων αποσφαλμάτωσης ήχου.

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
        <translation>Αυτόματη διασταύρωση</translation>
    </message>
    <message>
        <source>Off: never crossfade automatically.
Show: crossfade when a playing show advances to its next track.
Manual: crossfade when you manually start one deck while the other one is playing.
Show + Manual: crossfade in both of the above situations.</source>
        <translation>Ανενεργή: ποτέ αυτόματη διασταύρωση.
Εκπομπή: διασταύρωση όταν μια εκπομπή που παίζει περνά στο επόμενο κομμάτι.
Χειροκίνητα: διασταύρωση όταν ξεκινάτε χειροκίνητα ένα deck ενώ το άλλο παίζει.
Εκπομπή + Χειροκίνητα: διασταύρωση και στις δύο παραπάνω περιπτώσεις.</translation>
    </message>
    <message>
        <source>Auto crossfade</source>
        <translation>Αυτόματη διασταύρωση</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>Show only</source>
        <translation>Μόνο εκπομπή</translation>
    </message>
    <message>
        <source>Manual only</source>
        <translation>Μόνο χειροκίνητα</translation>
    </message>
    <message>
        <source>Show + Manual</source>
        <translation>Εκπομπή + Χειροκίνητα</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Διάρκεια</translation>
    </message>
    <message>
        <source>Duration of the automatic crossfade, both when a show advances to its next track and when you start one deck while the other one is playing.</source>
        <translation>Διάρκεια της αυτόματης διασταύρωσης, τόσο όταν μια εκπομπή περνά στο επόμενο κομμάτι όσο και όταν ξεκινάτε ένα deck ενώ το άλλο παίζει.</translation>
    </message>
    <message>
        <source>Auto crossfade duration</source>
        <translation>Διάρκεια αυτόματης διασταύρωσης</translation>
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
        <translation>Δεν ήταν δυνατή η ανίχνευση των σημείων cue έναρξης και τέλους του «%1».</translation>
    </message>
    <message numerus="yes">
        <source>Detecting the Start and End cue points of %n loaded track(s) ...</source>
        <translation>
            <numerusform>Ανίχνευση των σημείων cue έναρξης και τέλους σε %n φορτωμένο κομμάτι ...</numerusform>
            <numerusform>Ανίχνευση των σημείων cue έναρξης και τέλους σε %n φορτωμένα κομμάτια ...</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not reset the Start and End cue points.</source>
        <translation>Δεν ήταν δυνατή η επαναφορά των σημείων cue έναρξης και τέλους.</translation>
    </message>
    <message>
        <source>The Start and End cue points of every track are detected again the next time the track is loaded.</source>
        <translation>Τα σημεία cue έναρξης και τέλους κάθε κομματιού θα ανιχνευθούν ξανά την επόμενη φορά που θα φορτωθεί το κομμάτι.</translation>
    </message>
</context>
<context>
    <name>CuePoint</name>
    <message>
        <source>Start</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Intro Start</source>
        <translation>Έναρξη εισαγωγής</translation>
    </message>
    <message>
        <source>Intro End</source>
        <translation>Τέλος εισαγωγής</translation>
    </message>
    <message>
        <source>Outro Start</source>
        <translation>Έναρξη κλεισίματος</translation>
    </message>
    <message>
        <source>Outro End</source>
        <translation>Τέλος κλεισίματος</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Τέλος</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Προσαρμοσμένο</translation>
    </message>
</context>
<context>
    <name>Deck</name>
    <message>
        <source>Opening URL...</source>
        <translation>Άνοιγμα URL...</translation>
    </message>
    <message>
        <source>Could not open URL.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του URL.</translation>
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
        <translation>Εξαγωγή κομματιού</translation>
    </message>
    <message>
        <source>Loudness normalization gain currently applied to this deck</source>
        <translation>Ενίσχυση κανονικοποίησης ακουστότητας που εφαρμόζεται τώρα σε αυτό το deck</translation>
    </message>
    <message>
        <source>Drop track here</source>
        <translation>Αφήστε εδώ ένα κομμάτι</translation>
    </message>
    <message>
        <source>No track loaded</source>
        <translation>Δεν έχει φορτωθεί κομμάτι</translation>
    </message>
    <message>
        <source>Track overview waveform</source>
        <translation>Κυματομορφή επισκόπησης κομματιού</translation>
    </message>
    <message>
        <source>Zoomed waveform</source>
        <translation>Μεγεθυμένη κυματομορφή</translation>
    </message>
    <message>
        <source>Jump to previous cue point</source>
        <translation>Μετάβαση στο προηγούμενο σημείο cue</translation>
    </message>
    <message>
        <source>Previous cue point</source>
        <translation>Προηγούμενο σημείο cue</translation>
    </message>
    <message>
        <source>Cue points info bar</source>
        <translation>Γραμμή πληροφοριών σημείων cue</translation>
    </message>
    <message>
        <source>Jump to next cue point</source>
        <translation>Μετάβαση στο επόμενο σημείο cue</translation>
    </message>
    <message>
        <source>Next cue point</source>
        <translation>Επόμενο σημείο cue</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Αναπαραγωγή / Παύση</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Repeat track</source>
        <translation>Επανάληψη κομματιού</translation>
    </message>
    <message>
        <source>Enable to include this Deck in the mix</source>
        <translation>Ενεργοποιήστε για να συμπεριληφθεί αυτό το deck στη μίξη</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Ζωντανά</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Παρακολούθηση</translation>
    </message>
    <message>
        <source>Deck Volume</source>
        <translation>Ένταση deck</translation>
    </message>
    <message>
        <source>Drop track or URL</source>
        <translation>Αφήστε κομμάτι ή URL</translation>
    </message>
    <message>
        <source>Track is playing</source>
        <translation>Το κομμάτι παίζει</translation>
    </message>
    <message>
        <source>The track is currently playing. Do you want to unload it?</source>
        <translation>Το κομμάτι παίζει αυτή τη στιγμή. Θέλετε να το αφαιρέσετε από το deck;</translation>
    </message>
    <message>
        <source>Finding the Start cue…</source>
        <translation>Εύρεση του cue έναρξης…</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Σύνδεση…</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Επανασύνδεση…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>Play (crossfade from %1)</source>
        <translation>Αναπαραγωγή (διασταύρωση από %1)</translation>
    </message>
    <message>
        <source>No monitor device selected</source>
        <translation>Δεν έχει επιλεγεί συσκευή παρακολούθησης</translation>
    </message>
    <message>
        <source>Open Track Properties</source>
        <translation>Άνοιγμα ιδιοτήτων κομματιού</translation>
    </message>
    <message>
        <source>Cue: %1 in %2</source>
        <translation>Cue: %1 σε %2</translation>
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
        <translation>Δεν φορτώνονται πολλά κομμάτια</translation>
    </message>
    <message>
        <source>A deck can only hold one track at a time. Please drag a single track.</source>
        <translation>Ένα deck μπορεί να έχει μόνο ένα κομμάτι τη φορά. Σύρετε ένα μόνο κομμάτι.</translation>
    </message>
</context>
<context>
    <name>DeviceSetup</name>
    <message>
        <source>Microphone Permission Required</source>
        <translation>Απαιτείται άδεια μικροφώνου</translation>
    </message>
    <message>
        <source>ORVIX needs microphone permission to use audio devices.

Please grant microphone permission in the system settings to use the application.</source>
        <translation>Το ORVIX χρειάζεται άδεια μικροφώνου για να χρησιμοποιεί συσκευές ήχου.

Παραχωρήστε άδεια μικροφώνου στις ρυθμίσεις συστήματος για να χρησιμοποιήσετε την εφαρμογή.</translation>
    </message>
    <message>
        <source>Audio device %1 for audio input 1 could not be found.</source>
        <translation>Η συσκευή ήχου %1 για την είσοδο ήχου 1 δεν βρέθηκε.</translation>
    </message>
    <message>
        <source>Audio device %1 for audio input 2 could not be found.</source>
        <translation>Η συσκευή ήχου %1 για την είσοδο ήχου 2 δεν βρέθηκε.</translation>
    </message>
    <message>
        <source>Audio device %1 for monitor output could not be found.</source>
        <translation>Η συσκευή ήχου %1 για την έξοδο παρακολούθησης δεν βρέθηκε.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>MIDI device %1 could not be found.</source>
        <translation>Η συσκευή MIDI %1 δεν βρέθηκε.</translation>
    </message>
    <message>
        <source>MIDI device %1 stopped answering. It is opened again as soon as it is back.</source>
        <translation>Η συσκευή MIDI %1 σταμάτησε να αποκρίνεται. Θα ανοίξει ξανά μόλις επιστρέψει.</translation>
    </message>
</context>
<context>
    <name>EffectsWindow</name>
    <message>
        <source>ORVIX Audio Effects</source>
        <translation>ORVIX Εφέ ήχου</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Εφέ</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Ενσωματωμένα</translation>
    </message>
    <message>
        <source>Effects order</source>
        <translation>Σειρά εφέ</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Ισοσταθμιστής</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Δρομολόγηση</translation>
    </message>
    <message>
        <source>Select for which input and output the effect should be effective</source>
        <translation>Επιλέξτε σε ποια είσοδο και έξοδο θα ισχύει το εφέ</translation>
    </message>
    <message>
        <source>Equalizer routing</source>
        <translation>Δρομολόγηση ισοσταθμιστή</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Προρρύθμιση</translation>
    </message>
    <message>
        <source>Select an EQ preset</source>
        <translation>Επιλογή προρρύθμισης EQ</translation>
    </message>
    <message>
        <source>EQ preset</source>
        <translation>Προρρύθμιση EQ</translation>
    </message>
    <message>
        <source>Load default EQ settings</source>
        <translation>Φόρτωση προεπιλεγμένων ρυθμίσεων EQ</translation>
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
        <translation>Συμπιεστής</translation>
    </message>
    <message>
        <source>Compressor routing</source>
        <translation>Δρομολόγηση συμπιεστή</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Λειτουργία</translation>
    </message>
    <message>
        <source>Compressor mode</source>
        <translation>Λειτουργία συμπιεστή</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>RMS</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>Κορυφή</translation>
    </message>
    <message>
        <source>Load default compressor settings</source>
        <translation>Φόρτωση προεπιλεγμένων ρυθμίσεων συμπιεστή</translation>
    </message>
    <message>
        <source>Compressor threshold</source>
        <translation>Κατώφλι συμπιεστή</translation>
    </message>
    <message>
        <source>:1</source>
        <translation>:1</translation>
    </message>
    <message>
        <source>Compressor ratio</source>
        <translation>Λόγος συμπίεσης</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Compressor attack</source>
        <translation>Επίθεση συμπιεστή</translation>
    </message>
    <message>
        <source>Compressor release</source>
        <translation>Αποδέσμευση συμπιεστή</translation>
    </message>
    <message>
        <source>Compressor make-up gain</source>
        <translation>Ενίσχυση αντιστάθμισης συμπιεστή</translation>
    </message>
    <message>
        <source>GR</source>
        <translation>GR</translation>
    </message>
    <message>
        <source>Gain Reduction</source>
        <translation>Μείωση ενίσχυσης</translation>
    </message>
    <message>
        <source>Compressor gain reduction</source>
        <translation>Μείωση ενίσχυσης συμπιεστή</translation>
    </message>
    <message>
        <source>Limiter</source>
        <translation>Περιοριστής</translation>
    </message>
    <message>
        <source>Limiter routing</source>
        <translation>Δρομολόγηση περιοριστή</translation>
    </message>
    <message>
        <source>Load default limiter settings</source>
        <translation>Φόρτωση προεπιλεγμένων ρυθμίσεων περιοριστή</translation>
    </message>
    <message>
        <source>Limiter pre-gain</source>
        <translation>Προενίσχυση περιοριστή</translation>
    </message>
    <message>
        <source>Limiter ceiling</source>
        <translation>Ανώτατο όριο περιοριστή</translation>
    </message>
    <message>
        <source>Limiter attack</source>
        <translation>Επίθεση περιοριστή</translation>
    </message>
    <message>
        <source>Limiter release</source>
        <translation>Αποδέσμευση περιοριστή</translation>
    </message>
    <message>
        <source>Limiter gain reduction</source>
        <translation>Μείωση ενίσχυσης περιοριστή</translation>
    </message>
    <message>
        <source>VST3</source>
        <translation>VST3</translation>
    </message>
    <message>
        <source>VST3 Plugins</source>
        <translation>Πρόσθετα VST3</translation>
    </message>
    <message>
        <source>Select for which input and output the vst effects should be effective</source>
        <translation>Επιλέξτε σε ποια είσοδο και έξοδο θα ισχύουν τα εφέ VST</translation>
    </message>
    <message>
        <source>VST3 plugin routing</source>
        <translation>Δρομολόγηση πρόσθετων VST3</translation>
    </message>
    <message>
        <source>Bypass all plugins</source>
        <translation>Παράκαμψη όλων των πρόσθετων</translation>
    </message>
    <message>
        <source>(Bypass active - all plugins are passing audio through unprocessed)</source>
        <translation>(Ενεργή παράκαμψη - όλα τα πρόσθετα περνούν τον ήχο χωρίς επεξεργασία)</translation>
    </message>
    <message>
        <source>Loaded Plugins</source>
        <translation>Φορτωμένα πρόσθετα</translation>
    </message>
    <message>
        <source>Hover a row to see the plugin path</source>
        <translation>Περάστε τον δείκτη πάνω από μια γραμμή για να δείτε τη διαδρομή του πρόσθετου</translation>
    </message>
    <message>
        <source>VST3 plugin chain</source>
        <translation>Αλυσίδα πρόσθετων VST3</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add a plugin to the chain</source>
        <translation>Προσθήκη πρόσθετου στην αλυσίδα</translation>
    </message>
    <message>
        <source>Add plugin</source>
        <translation>Προσθήκη πρόσθετου</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Remove the selected plugin from the chain</source>
        <translation>Αφαίρεση του επιλεγμένου πρόσθετου από την αλυσίδα</translation>
    </message>
    <message>
        <source>Remove plugin</source>
        <translation>Αφαίρεση πρόσθετου</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Πάνω</translation>
    </message>
    <message>
        <source>Move the selected plugin earlier in the chain</source>
        <translation>Μετακίνηση του επιλεγμένου πρόσθετου νωρίτερα στην αλυσίδα</translation>
    </message>
    <message>
        <source>Move plugin up</source>
        <translation>Μετακίνηση πρόσθετου πάνω</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Κάτω</translation>
    </message>
    <message>
        <source>Move the selected plugin later in the chain</source>
        <translation>Μετακίνηση του επιλεγμένου πρόσθετου αργότερα στην αλυσίδα</translation>
    </message>
    <message>
        <source>Move plugin down</source>
        <translation>Μετακίνηση πρόσθετου κάτω</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Επεξεργαστής</translation>
    </message>
    <message>
        <source>Show or hide the editor of the selected plugin</source>
        <translation>Εμφάνιση ή απόκρυψη του επεξεργαστή του επιλεγμένου πρόσθετου</translation>
    </message>
    <message>
        <source>Plugin editor</source>
        <translation>Επεξεργαστής πρόσθετου</translation>
    </message>
    <message>
        <source>Remember Plugin Settings</source>
        <translation>Απομνημόνευση ρυθμίσεων πρόσθετων</translation>
    </message>
    <message>
        <source>Manage...</source>
        <translation>Διαχείριση...</translation>
    </message>
    <message>
        <source>Manage plugin settings</source>
        <translation>Διαχείριση ρυθμίσεων πρόσθετων</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ενεργό</translation>
    </message>
    <message>
        <source>Plugin</source>
        <translation>Πρόσθετο</translation>
    </message>
    <message>
        <source>Toggle a plugin to switch it on or off. Use the buttons next to the list to move or remove the selected plugin.</source>
        <translation>Επιλέξτε ένα πρόσθετο για να το ενεργοποιήσετε ή να το απενεργοποιήσετε. Με τα κουμπιά δίπλα στη λίστα μετακινείτε ή αφαιρείτε το επιλεγμένο πρόσθετο.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Changing the effects order is not allowed while streaming or recording.</source>
        <translation>Δεν επιτρέπεται η αλλαγή της σειράς των εφέ κατά τη μετάδοση ή την εγγραφή.</translation>
    </message>
    <message>
        <source>Failed to update effects order</source>
        <translation>Αποτυχία ενημέρωσης σειράς εφέ</translation>
    </message>
    <message>
        <source>The selected effects order could not be updated.</source>
        <translation>Δεν ήταν δυνατή η ενημέρωση της επιλεγμένης σειράς εφέ.</translation>
    </message>
    <message>
        <source>Changing the routing is not allowed while streaming or recording.</source>
        <translation>Δεν επιτρέπεται η αλλαγή της δρομολόγησης κατά τη μετάδοση ή την εγγραφή.</translation>
    </message>
    <message>
        <source>The selected routing is not valid because no device is selected for input 1.</source>
        <translation>Η επιλεγμένη δρομολόγηση δεν είναι έγκυρη, επειδή δεν έχει επιλεγεί συσκευή για την είσοδο 1.</translation>
    </message>
    <message>
        <source>The selected routing is not valid because no device is selected for input 2.</source>
        <translation>Η επιλεγμένη δρομολόγηση δεν είναι έγκυρη, επειδή δεν έχει επιλεγεί συσκευή για την είσοδο 2.</translation>
    </message>
    <message>
        <source>Invalid Routing</source>
        <translation>Μη έγκυρη δρομολόγηση</translation>
    </message>
    <message>
        <source>Failed to update equalizer routing</source>
        <translation>Αποτυχία ενημέρωσης δρομολόγησης ισοσταθμιστή</translation>
    </message>
    <message>
        <source>The selected equalizer routing could not be updated.</source>
        <translation>Δεν ήταν δυνατή η ενημέρωση της επιλεγμένης δρομολόγησης ισοσταθμιστή.</translation>
    </message>
    <message>
        <source>Failed to update compressor routing</source>
        <translation>Αποτυχία ενημέρωσης δρομολόγησης συμπιεστή</translation>
    </message>
    <message>
        <source>The selected compressor routing could not be updated.</source>
        <translation>Δεν ήταν δυνατή η ενημέρωση της επιλεγμένης δρομολόγησης συμπιεστή.</translation>
    </message>
    <message>
        <source>Failed to update limiter routing</source>
        <translation>Αποτυχία ενημέρωσης δρομολόγησης περιοριστή</translation>
    </message>
    <message>
        <source>The selected limiter routing could not be updated.</source>
        <translation>Δεν ήταν δυνατή η ενημέρωση της επιλεγμένης δρομολόγησης περιοριστή.</translation>
    </message>
    <message>
        <source>Failed to update VST3 routing</source>
        <translation>Αποτυχία ενημέρωσης δρομολόγησης VST3</translation>
    </message>
    <message>
        <source>The selected VST3 routing could not be updated.</source>
        <translation>Δεν ήταν δυνατή η ενημέρωση της επιλεγμένης δρομολόγησης VST3.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>EQ preset %1 not found</source>
        <translation>Η προρρύθμιση EQ %1 δεν βρέθηκε</translation>
    </message>
    <message>
        <source>The effect settings could not be written to the settings file. They stay in force until ORVIX is closed.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή των ρυθμίσεων εφέ στο αρχείο ρυθμίσεων. Ισχύουν μέχρι να κλείσει το ORVIX.</translation>
    </message>
    <message>
        <source>Select VST3 Plugin</source>
        <translation>Επιλογή πρόσθετου VST3</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Το αρχείο δεν βρέθηκε</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Το αρχείο «%1» δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Invalid VST3 Plugin</source>
        <translation>Μη έγκυρο πρόσθετο VST3</translation>
    </message>
    <message>
        <source>Select Sub-Plugin</source>
        <translation>Επιλογή υπο-πρόσθετου</translation>
    </message>
    <message>
        <source>This plugin contains multiple effects.</source>
        <translation>Αυτό το πρόσθετο περιέχει πολλά εφέ.</translation>
    </message>
    <message>
        <source>Please select the one you want to load:</source>
        <translation>Επιλέξτε αυτό που θέλετε να φορτώσετε:</translation>
    </message>
    <message>
        <source>Plugin Failed to Load</source>
        <translation>Αποτυχία φόρτωσης πρόσθετου</translation>
    </message>
    <message>
        <source>The plugin &quot;%1&quot; could not be loaded and was added in a disabled state. You can remove it from the list.</source>
        <translation>Δεν ήταν δυνατή η φόρτωση του πρόσθετου «%1» και προστέθηκε απενεργοποιημένο. Μπορείτε να το αφαιρέσετε από τη λίστα.</translation>
    </message>
    <message>
        <source>%1 (not loaded: it crashed ORVIX)</source>
        <translation>%1 (δεν φορτώθηκε: προκάλεσε κατάρρευση του ORVIX)</translation>
    </message>
    <message>
        <source>%1 (not loaded)</source>
        <translation>%1 (δεν φορτώθηκε)</translation>
    </message>
    <message>
        <source>%1 (file not found)</source>
        <translation>%1 (το αρχείο δεν βρέθηκε)</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Απόκρυψη</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Εμφάνιση</translation>
    </message>
    <message>
        <source>No Editor</source>
        <translation>Χωρίς επεξεργαστή</translation>
    </message>
    <message>
        <source>This plugin does not provide a graphical editor.</source>
        <translation>Αυτό το πρόσθετο δεν διαθέτει γραφικό επεξεργαστή.</translation>
    </message>
    <message>
        <source>Manage Saved Plugin Settings</source>
        <translation>Διαχείριση αποθηκευμένων ρυθμίσεων πρόσθετων</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Κατασκευαστής</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Διαγραφή επιλεγμένων</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Διαγραφή όλων</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>These saved plugin settings could not be deleted:
%1</source>
        <translation>Δεν ήταν δυνατή η διαγραφή αυτών των αποθηκευμένων ρυθμίσεων πρόσθετων:
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all saved plugin settings?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε όλες τις αποθηκευμένες ρυθμίσεις πρόσθετων;</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Κατώφλι</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Λόγος</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Επίθεση</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Αποδέσμευση</translation>
    </message>
    <message>
        <source>Makeup</source>
        <translation>Αντιστάθμιση</translation>
    </message>
    <message>
        <source>Pre Gain</source>
        <translation>Προενίσχυση</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Ανώτατο όριο</translation>
    </message>
    <message>
        <source>In 1+2+Player → %1 → Stream + Recording (default)</source>
        <translation>Είσ. 1+2+Αναπαραγωγέας → %1 → Ροή + Εγγραφή (προεπιλογή)</translation>
    </message>
    <message>
        <source>In 1+2+Player → %1 → Stream</source>
        <translation>Είσ. 1+2+Αναπαραγωγέας → %1 → Ροή</translation>
    </message>
    <message>
        <source>In 1+2+Player → %1 → Recording</source>
        <translation>Είσ. 1+2+Αναπαραγωγέας → %1 → Εγγραφή</translation>
    </message>
    <message>
        <source>In 1 → %1 → Stream + Recording</source>
        <translation>Είσ. 1 → %1 → Ροή + Εγγραφή</translation>
    </message>
    <message>
        <source>In 2 → %1 → Stream + Recording</source>
        <translation>Είσ. 2 → %1 → Ροή + Εγγραφή</translation>
    </message>
    <message>
        <source>Player → %1 → Stream + Recording</source>
        <translation>Αναπαραγωγέας → %1 → Ροή + Εγγραφή</translation>
    </message>
    <message>
        <source>Equalizer → Compressor → Limiter (default)</source>
        <translation>Ισοσταθμιστής → Συμπιεστής → Περιοριστής (προεπιλογή)</translation>
    </message>
    <message>
        <source>Equalizer → Limiter → Compressor</source>
        <translation>Ισοσταθμιστής → Περιοριστής → Συμπιεστής</translation>
    </message>
    <message>
        <source>Compressor → Equalizer → Limiter</source>
        <translation>Συμπιεστής → Ισοσταθμιστής → Περιοριστής</translation>
    </message>
    <message>
        <source>Compressor → Limiter → Equalizer</source>
        <translation>Συμπιεστής → Περιοριστής → Ισοσταθμιστής</translation>
    </message>
    <message>
        <source>Limiter → Equalizer → Compressor</source>
        <translation>Περιοριστής → Ισοσταθμιστής → Συμπιεστής</translation>
    </message>
    <message>
        <source>Limiter → Compressor → Equalizer</source>
        <translation>Περιοριστής → Συμπιεστής → Ισοσταθμιστής</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Χειροκίνητο</translation>
    </message>
    <message>
        <source>Acoustic</source>
        <translation>Ακουστικό</translation>
    </message>
    <message>
        <source>Bass Booster</source>
        <translation>Ενίσχυση μπάσων</translation>
    </message>
    <message>
        <source>Bass Reducer</source>
        <translation>Μείωση μπάσων</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Κλασική</translation>
    </message>
    <message>
        <source>Dance</source>
        <translation>Dance</translation>
    </message>
    <message>
        <source>Deep</source>
        <translation>Βαθύ</translation>
    </message>
    <message>
        <source>Electronic</source>
        <translation>Ηλεκτρονική</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Επίπεδο</translation>
    </message>
    <message>
        <source>HipHop</source>
        <translation>HipHop</translation>
    </message>
    <message>
        <source>Jazz</source>
        <translation>Τζαζ</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Λάτιν</translation>
    </message>
    <message>
        <source>Loudness</source>
        <translation>Ακουστότητα</translation>
    </message>
    <message>
        <source>Lounge</source>
        <translation>Lounge</translation>
    </message>
    <message>
        <source>Piano</source>
        <translation>Πιάνο</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>Ποπ</translation>
    </message>
    <message>
        <source>RnB</source>
        <translation>RnB</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>Ροκ</translation>
    </message>
    <message>
        <source>Small Speakers</source>
        <translation>Μικρά ηχεία</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Ομιλία</translation>
    </message>
    <message>
        <source>Treble Booster</source>
        <translation>Ενίσχυση πρίμων</translation>
    </message>
    <message>
        <source>Treble Reducer</source>
        <translation>Μείωση πρίμων</translation>
    </message>
    <message>
        <source>Vocal Booster</source>
        <translation>Ενίσχυση φωνής</translation>
    </message>
    <message>
        <source>Not an Audio Effect</source>
        <translation>Δεν είναι εφέ ήχου</translation>
    </message>
    <message>
        <source>The plugin &quot;%1&quot; holds instruments only. The VST3 rack takes audio effects.</source>
        <translation>Το πρόσθετο «%1» περιέχει μόνο όργανα. Η αλυσίδα VST3 δέχεται εφέ ήχου.</translation>
    </message>
    <message>
        <source>Plugin Not Added</source>
        <translation>Το πρόσθετο δεν προστέθηκε</translation>
    </message>
    <message>
        <source>The plugin &quot;%1&quot; is not added to the rack: %2.</source>
        <translation>Το πρόσθετο «%1» δεν προστίθεται στην αλυσίδα: %2.</translation>
    </message>
    <message>
        <source>%1 (not active: %2)</source>
        <translation>%1 (ανενεργό: %2)</translation>
    </message>
    <message>
        <source>%1 (not loaded: it froze ORVIX)</source>
        <translation>%1 (δεν φορτώθηκε: πάγωσε το ORVIX)</translation>
    </message>
    <message>
        <source>%1 (sent broken audio: replaced by silence)</source>
        <translation>%1 (έστειλε αλλοιωμένο ήχο: αντικαταστάθηκε με σιωπή)</translation>
    </message>
    <message>
        <source>On: %1</source>
        <translation>Ενεργό: %1</translation>
    </message>
</context>
<context>
    <name>EncoderWindow</name>
    <message>
        <source>ORVIX Encoder Manager</source>
        <translation>ORVIX Διαχείριση κωδικοποιητών</translation>
    </message>
    <message>
        <source>Encoder List</source>
        <translation>Λίστα κωδικοποιητών</translation>
    </message>
    <message>
        <source>Sort by name (A-Z)</source>
        <translation>Ταξινόμηση κατά όνομα (Α-Ω)</translation>
    </message>
    <message>
        <source>Sort encoders by name (A-Z)</source>
        <translation>Ταξινόμηση κωδικοποιητών κατά όνομα (Α-Ω)</translation>
    </message>
    <message>
        <source>Sort by name (Z-A)</source>
        <translation>Ταξινόμηση κατά όνομα (Ω-Α)</translation>
    </message>
    <message>
        <source>Sort encoders by name (Z-A)</source>
        <translation>Ταξινόμηση κωδικοποιητών κατά όνομα (Ω-Α)</translation>
    </message>
    <message>
        <source>Encoders</source>
        <translation>Κωδικοποιητές</translation>
    </message>
    <message>
        <source>Add new encoder</source>
        <translation>Προσθήκη νέου κωδικοποιητή</translation>
    </message>
    <message>
        <source>Add encoder</source>
        <translation>Προσθήκη κωδικοποιητή</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Duplicate the selected encoder</source>
        <translation>Αντιγραφή του επιλεγμένου κωδικοποιητή</translation>
    </message>
    <message>
        <source>Duplicate encoder</source>
        <translation>Αντιγραφή κωδικοποιητή</translation>
    </message>
    <message>
        <source>Delete selected encoder</source>
        <translation>Διαγραφή επιλεγμένου κωδικοποιητή</translation>
    </message>
    <message>
        <source>Delete encoder</source>
        <translation>Διαγραφή κωδικοποιητή</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Επαναφορά προεπιλογών</translation>
    </message>
    <message>
        <source>Encoder Settings</source>
        <translation>Ρυθμίσεις κωδικοποιητή</translation>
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
        <translation>Ρυθμίσεις codec</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>Ρυθμός bit</translation>
    </message>
    <message>
        <source>Encoding Sample Rate</source>
        <translation>Ρυθμός δειγματοληψίας κωδικοποίησης</translation>
    </message>
    <message>
        <source>Encoding Mode</source>
        <translation>Λειτουργία κωδικοποίησης</translation>
    </message>
    <message>
        <source>CBR (default)</source>
        <translation>CBR (προεπιλογή)</translation>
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
        <translation>Ποιότητα κωδικοποίησης</translation>
    </message>
    <message>
        <source>0 (best)</source>
        <translation>0 (καλύτερη)</translation>
    </message>
    <message>
        <source>3 (default)</source>
        <translation>3 (προεπιλογή)</translation>
    </message>
    <message>
        <source>9 (worst)</source>
        <translation>9 (χειρότερη)</translation>
    </message>
    <message>
        <source>Stereo Mode</source>
        <translation>Λειτουργία στερεοφωνίας</translation>
    </message>
    <message>
        <source>Auto (default)</source>
        <translation>Αυτόματα (προεπιλογή)</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Στερεοφωνικό</translation>
    </message>
    <message>
        <source>Joint Stereo</source>
        <translation>Joint Stereo</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Ποιότητα</translation>
    </message>
    <message>
        <source>VBR quality</source>
        <translation>Ποιότητα VBR</translation>
    </message>
    <message>
        <source>4 (default)</source>
        <translation>4 (προεπιλογή)</translation>
    </message>
    <message>
        <source>32 kbps (default)</source>
        <translation>32 kbps (προεπιλογή)</translation>
    </message>
    <message>
        <source>Strictly enforce minimum bit rate (-F option of the lame encoder)</source>
        <translation>Αυστηρή τήρηση του ελάχιστου ρυθμού bit (επιλογή -F του κωδικοποιητή LAME)</translation>
    </message>
    <message>
        <source>Force minimum VBR bit rate</source>
        <translation>Επιβολή ελάχιστου ρυθμού bit VBR</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Επιβολή</translation>
    </message>
    <message>
        <source>320 kbps (default)</source>
        <translation>320 kbps (προεπιλογή)</translation>
    </message>
    <message>
        <source>Lowpass (kHz)</source>
        <translation>Βαθυπερατό (kHz)</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Συχνότητα</translation>
    </message>
    <message>
        <source>Enable lowpass frequency</source>
        <translation>Ενεργοποίηση συχνότητας βαθυπερατού</translation>
    </message>
    <message>
        <source>Lowpass frequency in kHz</source>
        <translation>Συχνότητα βαθυπερατού σε kHz</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Εύρος</translation>
    </message>
    <message>
        <source>Enable lowpass width</source>
        <translation>Ενεργοποίηση εύρους βαθυπερατού</translation>
    </message>
    <message>
        <source>Lowpass width in kHz</source>
        <translation>Εύρος βαθυπερατού σε kHz</translation>
    </message>
    <message>
        <source>Highpass (kHz)</source>
        <translation>Υψιπερατό (kHz)</translation>
    </message>
    <message>
        <source>Enable highpass frequency</source>
        <translation>Ενεργοποίηση συχνότητας υψιπερατού</translation>
    </message>
    <message>
        <source>Highpass frequency in kHz</source>
        <translation>Συχνότητα υψιπερατού σε kHz</translation>
    </message>
    <message>
        <source>Enable highpass width</source>
        <translation>Ενεργοποίηση εύρους υψιπερατού</translation>
    </message>
    <message>
        <source>Highpass width in kHz</source>
        <translation>Εύρος υψιπερατού σε kHz</translation>
    </message>
    <message>
        <source>Encoding mode</source>
        <translation>Λειτουργία κωδικοποίησης</translation>
    </message>
    <message>
        <source>Afterburner</source>
        <translation>Afterburner</translation>
    </message>
    <message>
        <source>On (default)</source>
        <translation>Ενεργό (προεπιλογή)</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ανενεργό</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Προφίλ</translation>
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
        <translation>Χειροκίνητο εύρος ζώνης</translation>
    </message>
    <message>
        <source>Manual bandwidth</source>
        <translation>Χειροκίνητο εύρος ζώνης</translation>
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
        <translation>VBR (προεπιλογή)</translation>
    </message>
    <message>
        <source>0 (worst)</source>
        <translation>0 (χειρότερη)</translation>
    </message>
    <message>
        <source>10 (best, default)</source>
        <translation>10 (καλύτερη, προεπιλογή)</translation>
    </message>
    <message>
        <source>Optimized for</source>
        <translation>Βελτιστοποίηση για</translation>
    </message>
    <message>
        <source>Music (default)</source>
        <translation>Μουσική (προεπιλογή)</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Ομιλία</translation>
    </message>
    <message>
        <source>Max. Bandwidth</source>
        <translation>Μέγ. εύρος ζώνης</translation>
    </message>
    <message>
        <source>4 kHz (worst)</source>
        <translation>4 kHz (χειρότερη)</translation>
    </message>
    <message>
        <source>20 kHz (best, default)</source>
        <translation>20 kHz (καλύτερη, προεπιλογή)</translation>
    </message>
    <message>
        <source>VBR Quality</source>
        <translation>Ποιότητα VBR</translation>
    </message>
    <message>
        <source>1.0 (best, default)</source>
        <translation>1.0 (καλύτερη, προεπιλογή)</translation>
    </message>
    <message>
        <source>0.0 (worst)</source>
        <translation>0.0 (χειρότερη)</translation>
    </message>
    <message>
        <source>ABR Min. Bit Rate</source>
        <translation>Ελάχ. ρυθμός bit ABR</translation>
    </message>
    <message>
        <source>ABR Max. Bit Rate</source>
        <translation>Μέγ. ρυθμός bit ABR</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation>Βάθος bit</translation>
    </message>
    <message>
        <source>16 bit (default)</source>
        <translation>16 bit (προεπιλογή)</translation>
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
        <translation>Σημείωση: οι κωδικοποιητές WAV είναι διαθέσιμοι μόνο για εγγραφή.</translation>
    </message>
    <message>
        <source>Validate settings</source>
        <translation>Έλεγχος ρυθμίσεων</translation>
    </message>
    <message>
        <source>Validate Settings</source>
        <translation>Έλεγχος ρυθμίσεων</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Αποθήκευση &amp;&amp; κλείσιμο</translation>
    </message>
    <message>
        <source>Making changes to Encoder settings is not allowed while streaming or recording.</source>
        <translation>Δεν επιτρέπονται αλλαγές στις ρυθμίσεις κωδικοποιητή κατά τη μετάδοση ή την εγγραφή.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Encoder cannot be renamed or deleted because it is used for Station %1.</source>
        <translation>Ο κωδικοποιητής δεν μπορεί να μετονομαστεί ή να διαγραφεί, επειδή χρησιμοποιείται για τον σταθμό %1.</translation>
    </message>
    <message>
        <source>Encoder cannot be renamed or deleted because it is used for recording.</source>
        <translation>Ο κωδικοποιητής δεν μπορεί να μετονομαστεί ή να διαγραφεί, επειδή χρησιμοποιείται για την εγγραφή.</translation>
    </message>
    <message>
        <source>Encoder name cannot be empty.</source>
        <translation>Το όνομα του κωδικοποιητή δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Encoder name %1 already exists.</source>
        <translation>Το όνομα κωδικοποιητή %1 υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>At least one Encoder is required.</source>
        <translation>Απαιτείται τουλάχιστον ένας κωδικοποιητής.</translation>
    </message>
    <message>
        <source>%1 deleted. Selected: %2</source>
        <translation>Διαγράφηκε: %1. Επιλεγμένο: %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>This will restore the default encoders. Are you sure you want to continue?</source>
        <translation>Θα γίνει επαναφορά των προεπιλεγμένων κωδικοποιητών. Θέλετε σίγουρα να συνεχίσετε;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>The encoder settings could not be saved:

%1</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση των ρυθμίσεων κωδικοποιητή:

%1</translation>
    </message>
    <message>
        <source>Please enter a valid value between 0.001 kHz and 50 kHz for the MP3 low pass frequency or disable the setting.</source>
        <translation>Εισαγάγετε μια έγκυρη τιμή μεταξύ 0,001 kHz και 50 kHz για τη συχνότητα βαθυπερατού MP3 ή απενεργοποιήστε τη ρύθμιση.</translation>
    </message>
    <message>
        <source>Please enter a valid value between 0.001 kHz and 16 kHz for the MP3 low pass width or disable the setting.</source>
        <translation>Εισαγάγετε μια έγκυρη τιμή μεταξύ 0,001 kHz και 16 kHz για το εύρος βαθυπερατού MP3 ή απενεργοποιήστε τη ρύθμιση.</translation>
    </message>
    <message>
        <source>Please enter a valid value between 0.001 kHz and 50 kHz for the MP3 high pass frequency or disable the setting.</source>
        <translation>Εισαγάγετε μια έγκυρη τιμή μεταξύ 0,001 kHz και 50 kHz για τη συχνότητα υψιπερατού MP3 ή απενεργοποιήστε τη ρύθμιση.</translation>
    </message>
    <message>
        <source>Please enter a valid value between 0.001 kHz and 16 kHz for the MP3 high pass width or disable the setting.</source>
        <translation>Εισαγάγετε μια έγκυρη τιμή μεταξύ 0,001 kHz και 16 kHz για το εύρος υψιπερατού MP3 ή απενεργοποιήστε τη ρύθμιση.</translation>
    </message>
    <message>
        <source>The bandwidth must be less than half of the sample rate.</source>
        <translation>Το εύρος ζώνης πρέπει να είναι μικρότερο από το μισό του ρυθμού δειγματοληψίας.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>The AAC library detects the optimal bandwidth automatically.

Only experts should set the bandwidth manually.</source>
        <translation>Η βιβλιοθήκη AAC εντοπίζει αυτόματα το βέλτιστο εύρος ζώνης.

Μόνο έμπειροι χρήστες θα πρέπει να ορίζουν το εύρος ζώνης χειροκίνητα.</translation>
    </message>
    <message>
        <source>Error while setting up %1 encoder</source>
        <translation>Σφάλμα κατά τη ρύθμιση του κωδικοποιητή %1</translation>
    </message>
    <message>
        <source>Failed to initialize %1 encoder</source>
        <translation>Αποτυχία προετοιμασίας του κωδικοποιητή %1</translation>
    </message>
    <message>
        <source>Validation result

</source>
        <translation>Αποτέλεσμα ελέγχου

</translation>
    </message>
    <message>
        <source>Issue %1:
</source>
        <translation>Πρόβλημα %1:
</translation>
    </message>
    <message>
        <source>The encoder library did not report the sample rate it will use.
%1

</source>
        <translation>Η βιβλιοθήκη κωδικοποίησης δεν ανέφερε τον ρυθμό δειγματοληψίας που θα χρησιμοποιήσει.
%1

</translation>
    </message>
    <message>
        <source>The selected sample rate is not compatible with the current codec settings. </source>
        <translation>Ο επιλεγμένος ρυθμός δειγματοληψίας δεν είναι συμβατός με τις τρέχουσες ρυθμίσεις codec. </translation>
    </message>
    <message>
        <source>As a result, the encoder library will use %1 Hz instead of the selected %2 Hz.
</source>
        <translation>Γι&apos; αυτό η βιβλιοθήκη κωδικοποίησης θα χρησιμοποιήσει %1 Hz αντί για τα επιλεγμένα %2 Hz.
</translation>
    </message>
    <message>
        <source>Choosing a higher bit rate may resolve this.

</source>
        <translation>Ένας υψηλότερος ρυθμός bit ίσως το λύσει.

</translation>
    </message>
    <message>
        <source>Choosing a lower bit rate may resolve this.

</source>
        <translation>Ένας χαμηλότερος ρυθμός bit ίσως το λύσει.

</translation>
    </message>
    <message>
        <source>The encoder library did not report the bit rate it will use.
%1

</source>
        <translation>Η βιβλιοθήκη κωδικοποίησης δεν ανέφερε τον ρυθμό bit που θα χρησιμοποιήσει.
%1

</translation>
    </message>
    <message>
        <source>The selected bit rate is not compatible with the current codec settings. </source>
        <translation>Ο επιλεγμένος ρυθμός bit δεν είναι συμβατός με τις τρέχουσες ρυθμίσεις codec. </translation>
    </message>
    <message>
        <source>As a result, the encoder library will use %1 kbps instead of the selected %2 kbps.
</source>
        <translation>Γι&apos; αυτό η βιβλιοθήκη κωδικοποίησης θα χρησιμοποιήσει %1 kbps αντί για τα επιλεγμένα %2 kbps.
</translation>
    </message>
    <message>
        <source>Choosing a higher encoding sample rate may resolve this.

</source>
        <translation>Ένας υψηλότερος ρυθμός δειγματοληψίας κωδικοποίησης ίσως το λύσει.

</translation>
    </message>
    <message>
        <source>Choosing a lower encoding sample rate may resolve this.

</source>
        <translation>Ένας χαμηλότερος ρυθμός δειγματοληψίας κωδικοποίησης ίσως το λύσει.

</translation>
    </message>
    <message>
        <source>Please note:
</source>
        <translation>Σημείωση:
</translation>
    </message>
    <message>
        <source>The selected encoding sample rate (%1 Hz) differs from the audio device sample rate (%2 Hz) (Settings-&gt;Audio-&gt;Sample Rate).
</source>
        <translation>Ο επιλεγμένος ρυθμός δειγματοληψίας κωδικοποίησης (%1 Hz) διαφέρει από τον ρυθμό δειγματοληψίας της συσκευής ήχου (%2 Hz) (Ρυθμίσεις-&gt;Ήχος-&gt;Ρυθμός δειγματοληψίας).
</translation>
    </message>
    <message>
        <source>This is not a problem, but you&apos;ll get the best performance and audio quality when the encoding sample rate matches the audio device sample rate.

</source>
        <translation>Δεν είναι πρόβλημα, αλλά θα έχετε την καλύτερη απόδοση και ποιότητα ήχου όταν ο ρυθμός δειγματοληψίας κωδικοποίησης ταιριάζει με τον ρυθμό δειγματοληψίας της συσκευής ήχου.

</translation>
    </message>
    <message>
        <source>The selected ABR min bit rate is greater than the selected ABR max bit rate.
</source>
        <translation>Ο επιλεγμένος ελάχιστος ρυθμός bit ABR είναι μεγαλύτερος από τον επιλεγμένο μέγιστο ρυθμό bit ABR.
</translation>
    </message>
    <message>
        <source>The selected bit rate should range between the selected ABR min and max bit rates.
</source>
        <translation>Ο επιλεγμένος ρυθμός bit πρέπει να βρίσκεται μεταξύ του επιλεγμένου ελάχιστου και μέγιστου ρυθμού bit ABR.
</translation>
    </message>
    <message>
        <source>All settings are valid.
</source>
        <translation>Όλες οι ρυθμίσεις είναι έγκυρες.
</translation>
    </message>
    <message>
        <source>Validation result</source>
        <translation>Αποτέλεσμα ελέγχου</translation>
    </message>
    <message>
        <source>New Encoder</source>
        <translation>Νέος κωδικοποιητής</translation>
    </message>
    <message>
        <source>Minimum Bit Rate</source>
        <translation>Ελάχιστος ρυθμός bit</translation>
    </message>
    <message>
        <source>Maximum Bit Rate</source>
        <translation>Μέγιστος ρυθμός bit</translation>
    </message>
</context>
<context>
    <name>FileAdder</name>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Could not open M3U file:
%1</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του αρχείου M3U:
%1</translation>
    </message>
    <message>
        <source>M3U Files (*.m3u *.m3u8);;All Files (*)</source>
        <translation>Αρχεία M3U (*.m3u *.m3u8);;Όλα τα αρχεία (*)</translation>
    </message>
    <message numerus="yes">
        <source>%n remote URL(s)</source>
        <translation>
            <numerusform>%n απομακρυσμένο URL</numerusform>
            <numerusform>%n απομακρυσμένα URL</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing file(s)</source>
        <translation>
            <numerusform>%n αρχείο που λείπει</numerusform>
            <numerusform>%n αρχεία που λείπουν</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n non-audio item(s)</source>
        <translation>
            <numerusform>%n στοιχείο που δεν είναι ήχος</numerusform>
            <numerusform>%n στοιχεία που δεν είναι ήχος</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Skipping %1.</source>
        <translation>Παράλειψη: %1.</translation>
    </message>
    <message>
        <source>The M3U file contains no local audio files.</source>
        <translation>Το αρχείο M3U δεν περιέχει τοπικά αρχεία ήχου.</translation>
    </message>
    <message>
        <source>Skipped: %1.</source>
        <translation>Παραλείφθηκαν: %1.</translation>
    </message>
    <message>
        <source>Add Playlist (M3U)</source>
        <translation>Προσθήκη λίστας αναπαραγωγής (M3U)</translation>
    </message>
    <message>
        <source>New Show from Playlist (M3U)</source>
        <translation>Νέα εκπομπή από λίστα αναπαραγωγής (M3U)</translation>
    </message>
    <message>
        <source>Add Playlist (M3U) to Show</source>
        <translation>Προσθήκη λίστας αναπαραγωγής (M3U) στην εκπομπή</translation>
    </message>
    <message>
        <source>Adding the playlist was cancelled.</source>
        <translation>Η προσθήκη της λίστας αναπαραγωγής ακυρώθηκε.</translation>
    </message>
    <message>
        <source>None of the files in the playlist could be added.</source>
        <translation>Δεν ήταν δυνατή η προσθήκη κανενός αρχείου της λίστας αναπαραγωγής.</translation>
    </message>
    <message numerus="yes">
        <source>New show from playlist: %n track(s).</source>
        <translation>
            <numerusform>Νέα εκπομπή από λίστα αναπαραγωγής: %n κομμάτι.</numerusform>
            <numerusform>Νέα εκπομπή από λίστα αναπαραγωγής: %n κομμάτια.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n track(s) to Show List.</source>
        <translation>
            <numerusform>Προστέθηκε %n κομμάτι στη λίστα εκπομπής.</numerusform>
            <numerusform>Προστέθηκαν %n κομμάτια στη λίστα εκπομπής.</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding Files</source>
        <translation>Προσθήκη αρχείων</translation>
    </message>
    <message>
        <source>Tracks are being copied into the library. Please wait for that to finish (or cancel it) before adding more.</source>
        <translation>Αντιγράφονται κομμάτια στη βιβλιοθήκη. Περιμένετε να ολοκληρωθεί (ή ακυρώστε το) πριν προσθέσετε άλλα.</translation>
    </message>
    <message>
        <source>Files are already being added. Please wait for that to finish (or cancel it) before adding more.</source>
        <translation>Προστίθενται ήδη αρχεία. Περιμένετε να ολοκληρωθεί (ή ακυρώστε το) πριν προσθέσετε άλλα.</translation>
    </message>
    <message>
        <source>The audio library is not available at the moment:
%1

If it is on an external drive, connect the drive and try again.</source>
        <translation>Η βιβλιοθήκη ήχου δεν είναι διαθέσιμη αυτή τη στιγμή:
%1

Αν βρίσκεται σε εξωτερικό δίσκο, συνδέστε τον δίσκο και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Failed to open the audio library.</source>
        <translation>Αποτυχία ανοίγματος της βιβλιοθήκης ήχου.</translation>
    </message>
    <message>
        <source>This will copy about %1 into the library folder.</source>
        <translation>Θα αντιγραφούν περίπου %1 στον φάκελο της βιβλιοθήκης.</translation>
    </message>
    <message>
        <source>Only %1 of free space is available there.</source>
        <translation>Εκεί υπάρχουν μόνο %1 ελεύθερου χώρου.</translation>
    </message>
    <message>
        <source>If you do not want to copy your files, choose Cancel and select &quot;Play files from their original location&quot; in the Settings under Audio Player, Adding Files.</source>
        <translation>Αν δεν θέλετε να αντιγραφούν τα αρχεία σας, επιλέξτε «Άκυρο» και ενεργοποιήστε το «Αναπαραγωγή αρχείων από την αρχική τους θέση» στις Ρυθμίσεις, στην ενότητα Αναπαραγωγέας ήχου, Προσθήκη αρχείων.</translation>
    </message>
    <message>
        <source>This message is only shown once.</source>
        <translation>Αυτό το μήνυμα εμφανίζεται μόνο μία φορά.</translation>
    </message>
    <message>
        <source>Copy Files into Library</source>
        <translation>Αντιγραφή αρχείων στη βιβλιοθήκη</translation>
    </message>
    <message>
        <source>Copy Files</source>
        <translation>Αντιγραφή αρχείων</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Προετοιμασία...</translation>
    </message>
    <message>
        <source>Copying into the library: %1 (%2 of %3)</source>
        <translation>Αντιγραφή στη βιβλιοθήκη: %1 (%2 από %3)</translation>
    </message>
    <message>
        <source>Adding from original location: %1 (%2 of %3)</source>
        <translation>Προσθήκη από την αρχική θέση: %1 (%2 από %3)</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) added, copied into the library.</source>
        <translation>
            <numerusform>Προστέθηκε %n κομμάτι, αντιγράφηκε στη βιβλιοθήκη.</numerusform>
            <numerusform>Προστέθηκαν %n κομμάτια, αντιγράφηκαν στη βιβλιοθήκη.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) added, playing from original location.</source>
        <translation>
            <numerusform>Προστέθηκε %n κομμάτι, παίζει από την αρχική του θέση.</numerusform>
            <numerusform>Προστέθηκαν %n κομμάτια, παίζουν από την αρχική τους θέση.</numerusform>
        </translation>
    </message>
    <message>
        <source>No new tracks added.</source>
        <translation>Δεν προστέθηκαν νέα κομμάτια.</translation>
    </message>
    <message>
        <source> %1 failed.</source>
        <translation> Απέτυχαν: %1.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... και %n ακόμη.</numerusform>
            <numerusform>... και %n ακόμη.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be added to the library.</source>
        <translation>
            <numerusform>Δεν ήταν δυνατή η προσθήκη %n αρχείου στη βιβλιοθήκη.</numerusform>
            <numerusform>Δεν ήταν δυνατή η προσθήκη %n αρχείων στη βιβλιοθήκη.</numerusform>
        </translation>
    </message>
    <message>
        <source>Files could not be copied into the library folder. Check that the folder is available and has enough free space:
%1</source>
        <translation>Δεν ήταν δυνατή η αντιγραφή αρχείων στον φάκελο της βιβλιοθήκης. Ελέγξτε ότι ο φάκελος είναι διαθέσιμος και έχει αρκετό ελεύθερο χώρο:
%1</translation>
    </message>
    <message>
        <source>Add Files</source>
        <translation>Προσθήκη αρχείων</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Προσθήκη φακέλου</translation>
    </message>
    <message>
        <source>Could not add %1 to the library: %2</source>
        <translation>Δεν ήταν δυνατή η προσθήκη του %1 στη βιβλιοθήκη: %2</translation>
    </message>
    <message>
        <source>The audio library is not available.</source>
        <translation>Η βιβλιοθήκη ήχου δεν είναι διαθέσιμη.</translation>
    </message>
    <message>
        <source>Audio Files (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;All Files (*)</source>
        <translation>Αρχεία ήχου (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;Όλα τα αρχεία (*)</translation>
    </message>
    <message numerus="yes">
        <source> %n duplicate(s) skipped.</source>
        <translation>
            <numerusform> Παραλείφθηκε %n διπλότυπο.</numerusform>
            <numerusform> Παραλείφθηκαν %n διπλότυπα.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) past the first %1</source>
        <translation>
            <numerusform>%n στοιχείο πέρα από τα πρώτα %1</numerusform>
            <numerusform>%n στοιχεία πέρα από τα πρώτα %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InstanceDirectoryCreator</name>
    <message>
        <source>Audio Player library</source>
        <translation>Βιβλιοθήκη αναπαραγωγέα ήχου</translation>
    </message>
    <message>
        <source>How should the new instance start its Audio Player library?</source>
        <translation>Με ποια βιβλιοθήκη αναπαραγωγέα ήχου να ξεκινήσει η νέα παρουσία;</translation>
    </message>
    <message>
        <source>You can give the new instance a copy of your current library, or let it start with an empty one.

If you copy it, the new instance begins with all the tracks you have now, but from then on the two libraries are independent - adding, editing or removing tracks in one no longer affects the other.

A copy uses the audio files where your current library keeps them, so making a copy does not duplicate your audio and does not use extra disk space. An empty library keeps the files it copies in the new instance&apos;s folder.</source>
        <translation>Μπορείτε να δώσετε στη νέα παρουσία ένα αντίγραφο της τρέχουσας βιβλιοθήκης σας ή να την αφήσετε να ξεκινήσει με κενή βιβλιοθήκη.

Αν την αντιγράψετε, η νέα παρουσία ξεκινά με όλα τα κομμάτια που έχετε τώρα, αλλά από εκεί και πέρα οι δύο βιβλιοθήκες είναι ανεξάρτητες - η προσθήκη, η επεξεργασία ή η αφαίρεση κομματιών στη μία δεν επηρεάζει πλέον την άλλη.

Ένα αντίγραφο χρησιμοποιεί τα αρχεία ήχου εκεί όπου τα κρατά η τρέχουσα βιβλιοθήκη σας, οπότε η αντιγραφή δεν διπλασιάζει τον ήχο σας και δεν καταλαμβάνει επιπλέον χώρο στον δίσκο. Μια κενή βιβλιοθήκη κρατά τα αρχεία που αντιγράφει στον φάκελο της νέας παρουσίας.</translation>
    </message>
    <message>
        <source>Copy current library</source>
        <translation>Αντιγραφή τρέχουσας βιβλιοθήκης</translation>
    </message>
    <message>
        <source>Start with empty library</source>
        <translation>Έναρξη με κενή βιβλιοθήκη</translation>
    </message>
    <message>
        <source>Create instance directory</source>
        <translation>Δημιουργία καταλόγου παρουσίας</translation>
    </message>
    <message>
        <source>The chosen folder is ORVIX&apos;s own configuration folder. Pick a different (preferably empty) folder so the new instance has its own isolated files.</source>
        <translation>Ο επιλεγμένος φάκελος είναι ο φάκελος ρυθμίσεων του ίδιου του ORVIX. Επιλέξτε άλλον (κατά προτίμηση κενό) φάκελο, ώστε η νέα παρουσία να έχει δικά της, χωριστά αρχεία.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already contains a ORVIX.ini file.

Continue and overwrite it with a copy of the current configuration?</source>
        <translation>Το «%1» περιέχει ήδη ένα αρχείο ORVIX.ini.

Να συνεχίσετε και να αντικατασταθεί με αντίγραφο των τρεχουσών ρυθμίσεων;</translation>
    </message>
    <message>
        <source>Failed to copy %1 to %2.</source>
        <translation>Αποτυχία αντιγραφής του %1 στο %2.</translation>
    </message>
    <message>
        <source>Some passwords could not be copied to the new instance. Enter them again there.</source>
        <translation>Ορισμένοι κωδικοί πρόσβασης δεν αντιγράφηκαν στη νέα παρουσία. Εισαγάγετέ τους ξανά εκεί.</translation>
    </message>
    <message>
        <source>Some VST3 plugin state files could not be copied.</source>
        <translation>Ορισμένα αρχεία κατάστασης πρόσθετων VST3 δεν αντιγράφηκαν.</translation>
    </message>
    <message>
        <source>The settings password file %1 could not be copied. The new instance starts without password protection.</source>
        <translation>Το αρχείο κωδικού πρόσβασης ρυθμίσεων %1 δεν αντιγράφηκε. Η νέα παρουσία ξεκινά χωρίς προστασία κωδικού.</translation>
    </message>
    <message>
        <source>The Audio Player library database could not be copied. The new instance will start with an empty library.</source>
        <translation>Η βάση δεδομένων της βιβλιοθήκης του αναπαραγωγέα ήχου δεν αντιγράφηκε. Η νέα παρουσία θα ξεκινήσει με κενή βιβλιοθήκη.</translation>
    </message>
    <message>
        <source>The instance files were copied to:

%1

but the launcher could not be written there. Start ORVIX with -d and this folder instead.</source>
        <translation>Τα αρχεία της παρουσίας αντιγράφηκαν στο:

%1

αλλά το αρχείο εκκίνησης δεν ήταν δυνατό να γραφτεί εκεί. Ξεκινήστε το ORVIX με -d και αυτόν τον φάκελο.</translation>
    </message>
    <message>
        <source>Instance directory created</source>
        <translation>Ο κατάλογος παρουσίας δημιουργήθηκε</translation>
    </message>
    <message>
        <source>A new ORVIX instance was prepared in:

%1

Double-click &quot;%2&quot; inside that folder to start ORVIX using the new instance.

Tip: you can keep the original ORVIX running at the same time - the new instance keeps its own configuration, logs and database in this folder.</source>
        <translation>Μια νέα παρουσία του ORVIX ετοιμάστηκε στο:

%1

Κάντε διπλό κλικ στο «%2» μέσα σε αυτόν τον φάκελο για να ξεκινήσετε το ORVIX με τη νέα παρουσία.

Συμβουλή: μπορείτε να κρατήσετε το αρχικό ORVIX σε λειτουργία ταυτόχρονα - η νέα παρουσία κρατά τις δικές της ρυθμίσεις, αρχεία καταγραφής και βάση δεδομένων σε αυτόν τον φάκελο.</translation>
    </message>
</context>
<context>
    <name>InstanceLock</name>
    <message>
        <source>ORVIX is already running.

You can&apos;t start a second copy from the same folder - running two copies on the same configuration and library leads to inconsistent behaviour.

To run more than one ORVIX at the same time, open the running ORVIX and choose File -&gt; Create instance directory... to set up a separate instance, then launch that.</source>
        <translation>Το ORVIX εκτελείται ήδη.

Δεν μπορείτε να ξεκινήσετε δεύτερο αντίγραφο από τον ίδιο φάκελο - δύο αντίγραφα με τις ίδιες ρυθμίσεις και βιβλιοθήκη οδηγούν σε ασυνεπή συμπεριφορά.

Για να εκτελέσετε περισσότερα από ένα ORVIX ταυτόχρονα, ανοίξτε το ORVIX που εκτελείται και επιλέξτε Αρχείο -&gt; Δημιουργία καταλόγου παρουσίας... για να ορίσετε ξεχωριστή παρουσία και ξεκινήστε εκείνη.</translation>
    </message>
    <message>
        <source>Another ORVIX instance is already using:
%1</source>
        <translation>Μια άλλη παρουσία του ORVIX χρησιμοποιεί ήδη το:
%1</translation>
    </message>
    <message>
        <source>Could not acquire instance lock at:
%1</source>
        <translation>Δεν ήταν δυνατό το κλείδωμα παρουσίας στο:
%1</translation>
    </message>
</context>
<context>
    <name>KeyringNotice</name>
    <message>
        <source>The password of server &quot;%1&quot;</source>
        <translation>Ο κωδικός πρόσβασης του διακομιστή «%1»</translation>
    </message>
    <message>
        <source>The bearer token of server &quot;%1&quot;</source>
        <translation>Το διακριτικό bearer του διακομιστή «%1»</translation>
    </message>
    <message>
        <source>The stream key of server &quot;%1&quot;</source>
        <translation>Το κλειδί ροής του διακομιστή «%1»</translation>
    </message>
    <message>
        <source>The password in the RTMP URL of server &quot;%1&quot;</source>
        <translation>Ο κωδικός πρόσβασης στο URL RTMP του διακομιστή «%1»</translation>
    </message>
    <message>
        <source>The password in the listeners URL of server &quot;%1&quot;</source>
        <translation>Ο κωδικός πρόσβασης στο URL ακροατών του διακομιστή «%1»</translation>
    </message>
    <message>
        <source>The link password</source>
        <translation>Ο κωδικός πρόσβασης της σύνδεσης Link</translation>
    </message>
    <message>
        <source>The e-mail password of the notifications</source>
        <translation>Ο κωδικός πρόσβασης e-mail των ειδοποιήσεων</translation>
    </message>
    <message>
        <source>The password in the song-update URL</source>
        <translation>Ο κωδικός πρόσβασης στο URL ενημέρωσης τραγουδιού</translation>
    </message>
    <message>
        <source>The web remote password</source>
        <translation>Ο κωδικός πρόσβασης του απομακρυσμένου ελέγχου web</translation>
    </message>
    <message>
        <source>The password of the web remote account</source>
        <translation>Ο κωδικός πρόσβασης του λογαριασμού απομακρυσμένου ελέγχου web</translation>
    </message>
    <message>
        <source>The password in a notification URL</source>
        <translation>Ο κωδικός πρόσβασης σε ένα URL ειδοποίησης</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring is locked. These saved passwords wait for it to be unlocked:
%1

ORVIX asks for it again when you go live or open the Server Manager.</source>
        <translation>Η κλειδοθήκη της επιφάνειας εργασίας είναι κλειδωμένη. Αυτοί οι αποθηκευμένοι κωδικοί πρόσβασης περιμένουν να ξεκλειδωθεί:
%1

Το ORVIX ρωτά ξανά όταν βγαίνετε στον αέρα ή ανοίγετε τη Διαχείριση διακομιστών.</translation>
    </message>
    <message>
        <source>These saved passwords are in the desktop&apos;s keyring, which this session cannot reach:
%1

They are kept as they are, for a start in a session with the keyring.</source>
        <translation>Αυτοί οι αποθηκευμένοι κωδικοί πρόσβασης βρίσκονται στην κλειδοθήκη της επιφάνειας εργασίας, την οποία αυτή η συνεδρία δεν μπορεί να φτάσει:
%1

Διατηρούνται ως έχουν, για μια εκκίνηση σε συνεδρία με την κλειδοθήκη.</translation>
    </message>
    <message>
        <source>These saved passwords cannot be opened: the key file beside the settings file is missing or is not theirs:
%1

They are kept as they are, for when the key file is back.</source>
        <translation>Αυτοί οι αποθηκευμένοι κωδικοί πρόσβασης δεν μπορούν να ανοιχτούν: το αρχείο κλειδιού δίπλα στο αρχείο ρυθμίσεων λείπει ή δεν είναι δικό τους:
%1

Διατηρούνται ως έχουν, για όταν επιστρέψει το αρχείο κλειδιού.</translation>
    </message>
    <message>
        <source>The desktop&apos;s secret store no longer holds these saved passwords:
%1

They stay empty until they are entered again in the settings.</source>
        <translation>Η αποθήκη μυστικών της επιφάνειας εργασίας δεν περιέχει πλέον αυτούς τους αποθηκευμένους κωδικούς πρόσβασης:
%1

Παραμένουν κενοί μέχρι να εισαχθούν ξανά στις ρυθμίσεις.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
</context>
<context>
    <name>LibraryConsolidation</name>
    <message>
        <source>Copy into Library</source>
        <translation>Αντιγραφή στη βιβλιοθήκη</translation>
    </message>
    <message>
        <source>Files are already being added or copied. Please wait for that to finish (or cancel it) first.</source>
        <translation>Προστίθενται ή αντιγράφονται ήδη αρχεία. Περιμένετε πρώτα να ολοκληρωθεί (ή ακυρώστε το).</translation>
    </message>
    <message>
        <source>Failed to open the audio library.</source>
        <translation>Αποτυχία ανοίγματος της βιβλιοθήκης ήχου.</translation>
    </message>
    <message>
        <source>There is not enough free space for the library folder.

Needed: %1
Available: %2</source>
        <translation>Δεν υπάρχει αρκετός ελεύθερος χώρος για τον φάκελο της βιβλιοθήκης.

Απαιτούνται: %1
Διαθέσιμα: %2</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n track(s) (%1) into the library folder?

Afterwards they no longer depend on the original files, which are left untouched.</source>
        <translation>
            <numerusform>Αντιγραφή %n κομματιού (%1) στον φάκελο της βιβλιοθήκης;

Στη συνέχεια δεν θα εξαρτάται πλέον από το αρχικό αρχείο, το οποίο μένει ανέγγιχτο.</numerusform>
            <numerusform>Αντιγραφή %n κομματιών (%1) στον φάκελο της βιβλιοθήκης;

Στη συνέχεια δεν θα εξαρτώνται πλέον από τα αρχικά αρχεία, τα οποία μένουν ανέγγιχτα.</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Προετοιμασία...</translation>
    </message>
    <message>
        <source>Copying %1 of %2
%3</source>
        <translation>Αντιγραφή %1 από %2
%3</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) copied into the library.</source>
        <translation>
            <numerusform>Αντιγράφηκε %n κομμάτι στη βιβλιοθήκη.</numerusform>
            <numerusform>Αντιγράφηκαν %n κομμάτια στη βιβλιοθήκη.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) skipped because the file was not found.</source>
        <translation>
            <numerusform>Παραλείφθηκε %n κομμάτι, επειδή το αρχείο δεν βρέθηκε.</numerusform>
            <numerusform>Παραλείφθηκαν %n κομμάτια, επειδή το αρχείο δεν βρέθηκε.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) could not be copied.</source>
        <translation>
            <numerusform>Δεν ήταν δυνατή η αντιγραφή %n κομματιού.</numerusform>
            <numerusform>Δεν ήταν δυνατή η αντιγραφή %n κομματιών.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryDragDrop</name>
    <message>
        <source>These tracks belong to another library and cannot be added here.</source>
        <translation>Αυτά τα κομμάτια ανήκουν σε άλλη βιβλιοθήκη και δεν μπορούν να προστεθούν εδώ.</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot; to Show List.</source>
        <translation>Το «%1» προστέθηκε στη λίστα εκπομπής.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n track(s) to Show List.</source>
        <translation>
            <numerusform>Προστέθηκε %n κομμάτι στη λίστα εκπομπής.</numerusform>
            <numerusform>Προστέθηκαν %n κομμάτια στη λίστα εκπομπής.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryItemDelegate</name>
    <message>
        <source>Loaded on Deck A and Deck B</source>
        <translation>Φορτωμένο στο Deck A και στο Deck B</translation>
    </message>
    <message>
        <source>Loaded on Deck A</source>
        <translation>Φορτωμένο στο Deck A</translation>
    </message>
    <message>
        <source>Loaded on Deck B</source>
        <translation>Φορτωμένο στο Deck B</translation>
    </message>
</context>
<context>
    <name>LibraryMaintenance</name>
    <message numerus="yes">
        <source>Scanning metadata for %n track(s)...</source>
        <translation>
            <numerusform>Σάρωση μεταδεδομένων για %n κομμάτι...</numerusform>
            <numerusform>Σάρωση μεταδεδομένων για %n κομμάτια...</numerusform>
        </translation>
    </message>
    <message>
        <source>Metadata scan complete.</source>
        <translation>Η σάρωση μεταδεδομένων ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Locate Missing Tracks</source>
        <translation>Εντοπισμός κομματιών που λείπουν</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) can&apos;t be found in:
%1

Where is this folder now?</source>
        <translation>
            <numerusform>Δεν βρέθηκε %n κομμάτι στο:
%1

Πού βρίσκεται τώρα αυτός ο φάκελος;</numerusform>
            <numerusform>Δεν βρέθηκαν %n κομμάτια στο:
%1

Πού βρίσκεται τώρα αυτός ο φάκελος;</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose Folder...</source>
        <translation>Επιλογή φακέλου...</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Παράλειψη</translation>
    </message>
    <message>
        <source>Locate folder %1</source>
        <translation>Εντοπισμός φακέλου %1</translation>
    </message>
    <message>
        <source>None of the checked tracks were found in
%1

This does not look like the folder you are looking for. Use it anyway?</source>
        <translation>Κανένα από τα ελεγμένα κομμάτια δεν βρέθηκε στο
%1

Δεν μοιάζει με τον φάκελο που ψάχνετε. Να χρησιμοποιηθεί παρ&apos; όλα αυτά;</translation>
    </message>
    <message>
        <source>Music folder relocated to %1.</source>
        <translation>Ο φάκελος μουσικής μετακινήθηκε στο %1.</translation>
    </message>
    <message>
        <source>None of the missing tracks were found in
%1</source>
        <translation>Κανένα από τα κομμάτια που λείπουν δεν βρέθηκε στο
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) located.</source>
        <translation>
            <numerusform>Εντοπίστηκε %n κομμάτι.</numerusform>
            <numerusform>Εντοπίστηκαν %n κομμάτια.</numerusform>
        </translation>
    </message>
    <message>
        <source>The audio library is available again.</source>
        <translation>Η βιβλιοθήκη ήχου είναι ξανά διαθέσιμη.</translation>
    </message>
</context>
<context>
    <name>LibraryManager</name>
    <message>
        <source>The music folder is not part of the library.</source>
        <translation>Ο φάκελος μουσικής δεν ανήκει στη βιβλιοθήκη.</translation>
    </message>
    <message>
        <source>No folder selected.</source>
        <translation>Δεν επιλέχθηκε φάκελος.</translation>
    </message>
    <message>
        <source>The selected folder overlaps with the music folder %1.</source>
        <translation>Ο επιλεγμένος φάκελος επικαλύπτεται με τον φάκελο μουσικής %1.</translation>
    </message>
    <message>
        <source>Tracks are being added or copied; try again when that has finished.</source>
        <translation>Προστίθενται ή αντιγράφονται κομμάτια· δοκιμάστε ξανά όταν ολοκληρωθεί.</translation>
    </message>
    <message>
        <source>The library folder %1 is also used by the library in %2. Nothing was deleted: that library&apos;s tracks may rely on the files.</source>
        <translation>Ο φάκελος βιβλιοθήκης %1 χρησιμοποιείται επίσης από τη βιβλιοθήκη στο %2. Δεν διαγράφηκε τίποτα: τα κομμάτια εκείνης της βιβλιοθήκης ίσως βασίζονται στα αρχεία.</translation>
    </message>
    <message>
        <source>Failed to open library</source>
        <translation>Αποτυχία ανοίγματος της βιβλιοθήκης</translation>
    </message>
    <message>
        <source>URL is empty</source>
        <translation>Η διεύθυνση URL είναι κενή</translation>
    </message>
    <message>
        <source>URL already exists in library</source>
        <translation>Η διεύθυνση URL υπάρχει ήδη στη βιβλιοθήκη</translation>
    </message>
    <message>
        <source>Failed to insert URL track: </source>
        <translation>Αποτυχία εισαγωγής κομματιού URL: </translation>
    </message>
    <message>
        <source>The user name and password of the URL could not be stored protected</source>
        <translation>Το όνομα χρήστη και ο κωδικός πρόσβασης της διεύθυνσης URL δεν ήταν δυνατό να αποθηκευτούν προστατευμένα</translation>
    </message>
</context>
<context>
    <name>LibraryTableController</name>
    <message numerus="yes">
        <source>%n result(s) found.</source>
        <translation>
            <numerusform>Βρέθηκε %n αποτέλεσμα.</numerusform>
            <numerusform>Βρέθηκαν %n αποτελέσματα.</numerusform>
        </translation>
    </message>
    <message>
        <source>Scanning metadata: %1 of %2</source>
        <translation>Σάρωση μεταδεδομένων: %1 από %2</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Το αρχείο δεν βρέθηκε: %1</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Το αρχείο δεν βρέθηκε</translation>
    </message>
    <message>
        <source>The file could not be found:
%1</source>
        <translation>Το αρχείο δεν βρέθηκε:
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) | Total: %1</source>
        <translation>
            <numerusform>%n κομμάτι | Σύνολο: %1</numerusform>
            <numerusform>%n κομμάτια | Σύνολο: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryTrackActions</name>
    <message>
        <source>Load to Deck A</source>
        <translation>Φόρτωση στο Deck A</translation>
    </message>
    <message>
        <source>Load to Deck B</source>
        <translation>Φόρτωση στο Deck B</translation>
    </message>
    <message>
        <source>Load to Sound Board</source>
        <translation>Φόρτωση στον πίνακα ήχων</translation>
    </message>
    <message>
        <source>Bank %1</source>
        <translation>Τράπεζα %1</translation>
    </message>
    <message>
        <source>Pad %1 (empty)</source>
        <translation>Πλήκτρο %1 (κενό)</translation>
    </message>
    <message>
        <source>Pad %1: %2</source>
        <translation>Πλήκτρο %1: %2</translation>
    </message>
    <message>
        <source>Add to Show List</source>
        <translation>Προσθήκη στη λίστα εκπομπής</translation>
    </message>
    <message>
        <source>Track Properties...</source>
        <translation>Ιδιότητες κομματιού...</translation>
    </message>
    <message>
        <source>Copy into Library...</source>
        <translation>Αντιγραφή στη βιβλιοθήκη...</translation>
    </message>
    <message>
        <source>Copy the files of tracks played from their original location into the library folder</source>
        <translation>Αντιγραφή των αρχείων των κομματιών που παίζουν από την αρχική τους θέση στον φάκελο της βιβλιοθήκης</translation>
    </message>
    <message>
        <source>Show in Explorer</source>
        <translation>Εμφάνιση στη διαχείριση αρχείων</translation>
    </message>
    <message>
        <source>Locate File...</source>
        <translation>Εντοπισμός αρχείου...</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>Αφαίρεση από τη βιβλιοθήκη</translation>
    </message>
    <message>
        <source>Remove Tracks</source>
        <translation>Αφαίρεση κομματιών</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to remove %n track(s) from the library?</source>
        <translation>
            <numerusform>Θέλετε σίγουρα να αφαιρέσετε %n κομμάτι από τη βιβλιοθήκη;</numerusform>
            <numerusform>Θέλετε σίγουρα να αφαιρέσετε %n κομμάτια από τη βιβλιοθήκη;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Could not remove %n track(s) from the library.</source>
        <translation>
            <numerusform>Δεν ήταν δυνατή η αφαίρεση %n κομματιού από τη βιβλιοθήκη.</numerusform>
            <numerusform>Δεν ήταν δυνατή η αφαίρεση %n κομματιών από τη βιβλιοθήκη.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n track(s) from library.</source>
        <translation>
            <numerusform>Αφαιρέθηκε %n κομμάτι από τη βιβλιοθήκη.</numerusform>
            <numerusform>Αφαιρέθηκαν %n κομμάτια από τη βιβλιοθήκη.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove the %n track(s) that can&apos;t be found from the library?

If they are on a drive that is not connected, connect it instead: removed tracks lose their cue points and tags. Soundboard pads using these tracks are cleared, and their Show List entries become unavailable.</source>
        <translation>
            <numerusform>Να αφαιρεθεί από τη βιβλιοθήκη %n κομμάτι που δεν βρίσκεται;

Αν βρίσκεται σε δίσκο που δεν είναι συνδεδεμένος, συνδέστε τον καλύτερα: τα κομμάτια που αφαιρούνται χάνουν τα σημεία cue και τις ετικέτες τους. Τα πλήκτρα του πίνακα ήχων που τα χρησιμοποιούν αδειάζουν και οι καταχωρίσεις τους στη λίστα εκπομπής γίνονται μη διαθέσιμες.</numerusform>
            <numerusform>Να αφαιρεθούν από τη βιβλιοθήκη %n κομμάτια που δεν βρίσκονται;

Αν βρίσκονται σε δίσκο που δεν είναι συνδεδεμένος, συνδέστε τον καλύτερα: τα κομμάτια που αφαιρούνται χάνουν τα σημεία cue και τις ετικέτες τους. Τα πλήκτρα του πίνακα ήχων που τα χρησιμοποιούν αδειάζουν και οι καταχωρίσεις τους στη λίστα εκπομπής γίνονται μη διαθέσιμες.</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear Library</source>
        <translation>Εκκαθάριση βιβλιοθήκης</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the entire library?

The show list and all soundboard pads will also be cleared.</source>
        <translation>Θέλετε σίγουρα να εκκαθαρίσετε ολόκληρη τη βιβλιοθήκη;

Θα εκκαθαριστούν επίσης η λίστα εκπομπής και όλα τα πλήκτρα του πίνακα ήχων.</translation>
    </message>
    <message>
        <source>The library cannot be reached. Nothing was cleared.</source>
        <translation>Η βιβλιοθήκη δεν είναι προσβάσιμη. Δεν εκκαθαρίστηκε τίποτα.</translation>
    </message>
    <message>
        <source>The library could not be cleared. Nothing was removed.</source>
        <translation>Δεν ήταν δυνατή η εκκαθάριση της βιβλιοθήκης. Δεν αφαιρέθηκε τίποτα.</translation>
    </message>
    <message numerus="yes">
        <source>Library cleared (%n track(s) removed). Show list and soundboards cleared.</source>
        <translation>
            <numerusform>Η βιβλιοθήκη εκκαθαρίστηκε (αφαιρέθηκε %n κομμάτι). Η λίστα εκπομπής και οι πίνακες ήχων εκκαθαρίστηκαν.</numerusform>
            <numerusform>Η βιβλιοθήκη εκκαθαρίστηκε (αφαιρέθηκαν %n κομμάτια). Η λίστα εκπομπής και οι πίνακες ήχων εκκαθαρίστηκαν.</numerusform>
        </translation>
    </message>
    <message>
        <source>Locate %1</source>
        <translation>Εντοπισμός %1</translation>
    </message>
    <message>
        <source>Audio Files (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;All Files (*)</source>
        <translation>Αρχεία ήχου (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>Locate File</source>
        <translation>Εντοπισμός αρχείου</translation>
    </message>
    <message>
        <source>%1 is not an audio file.</source>
        <translation>Το %1 δεν είναι αρχείο ήχου.</translation>
    </message>
    <message>
        <source>%1 cannot be used: it is already in the library or inside the library folder.</source>
        <translation>Το %1 δεν μπορεί να χρησιμοποιηθεί: βρίσκεται ήδη στη βιβλιοθήκη ή μέσα στον φάκελο της βιβλιοθήκης.</translation>
    </message>
    <message numerus="yes">
        <source>Also found %n other missing file(s).</source>
        <translation>
            <numerusform>Βρέθηκε επίσης %n ακόμη αρχείο που έλειπε.</numerusform>
            <numerusform>Βρέθηκαν επίσης %n ακόμη αρχεία που έλειπαν.</numerusform>
        </translation>
    </message>
    <message>
        <source>Located %1.</source>
        <translation>Εντοπίστηκε: %1.</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Εμφάνιση στη διαχείριση αρχείων</translation>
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
        <translation>Το «%1» φορτώθηκε στο %2.</translation>
    </message>
    <message>
        <source>Could not load &quot;%1&quot; into %2.</source>
        <translation>Δεν ήταν δυνατή η φόρτωση του «%1» στο %2.</translation>
    </message>
    <message>
        <source>Loaded &quot;%1&quot; into Sound Board (Bank %2, Pad %3).</source>
        <translation>Το «%1» φορτώθηκε στον πίνακα ήχων (τράπεζα %2, πλήκτρο %3).</translation>
    </message>
</context>
<context>
    <name>LicensesWindow</name>
    <message>
        <source>Licenses</source>
        <translation>Άδειες χρήσης</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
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
&lt;h1 style=&quot;margin-top:0px; margin-bottom:10px; font-size:16pt; font-weight:700;&quot;&gt;Άδειες ανοιχτού κώδικα&lt;/h1&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;Αυτή η εφαρμογή χρησιμοποιεί στοιχεία ανοιχτού κώδικα. Τα παρακάτω είναι ομαδοποιημένα ανά άδεια. Τα στοιχεία υπό την άδεια LGPL μπορούν να αντικατασταθούν από τον χρήστη με συμβατή έκδοση της βιβλιοθήκης. Όπου ισχύει, δίνεται η θέση του πηγαίου κώδικα.&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;Όλα τα κείμενα αδειών βρίσκονται στον φάκελο share/licenses/ORVIX δίπλα στον φάκελο bin του προγράμματος.&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;LGPL v3&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;Qt 6&lt;br /&gt;Πηγή: &lt;a href=&quot;https://download.qt.io/archive/qt/&quot;&gt;https://download.qt.io/archive/qt/&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;LGPL v2.1 (ή νεότερη)&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;GLib&lt;br /&gt;Πηγή: &lt;a href=&quot;https://gitlab.gnome.org/GNOME/glib&quot;&gt;https://gitlab.gnome.org/GNOME/glib&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;LAME (libmp3lame)&lt;br /&gt;Πηγή: &lt;a href=&quot;https://sourceforge.net/projects/lame/files/lame/&quot;&gt;https://sourceforge.net/projects/lame/files/lame/&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;FFmpeg (libavformat, libavcodec, libavutil, libswresample, libswscale)&lt;br /&gt;Άδεια: GPL v2 (ή νεότερη), όπως το μεταγλωττίζει το Debian&lt;br /&gt;Πηγή: &lt;a href=&quot;https://ffmpeg.org/download.html&quot;&gt;https://ffmpeg.org/download.html&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;JACK&lt;br /&gt;Πηγή: &lt;a href=&quot;https://github.com/jackaudio/jack2&quot;&gt;https://github.com/jackaudio/jack2&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libsecret&lt;br /&gt;Πηγή: &lt;a href=&quot;https://gitlab.gnome.org/GNOME/libsecret&quot;&gt;https://gitlab.gnome.org/GNOME/libsecret&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;GnuTLS&lt;br /&gt;Πηγή: &lt;a href=&quot;https://gitlab.com/gnutls/gnutls&quot;&gt;https://gitlab.com/gnutls/gnutls&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;MIT (ή παρόμοια ελαστική)&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libcurl&lt;br /&gt;Άδεια: άδεια curl (παρόμοια με MIT)&lt;br /&gt;Πηγή: &lt;a href=&quot;https://curl.se/download.html&quot;&gt;https://curl.se/download.html&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;PortAudio&lt;br /&gt;Πηγή: &lt;a href=&quot;https://github.com/PortAudio/portaudio&quot;&gt;https://github.com/PortAudio/portaudio&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;PortMidi&lt;br /&gt;Πηγή: &lt;a href=&quot;https://github.com/PortMidi/portmidi&quot;&gt;https://github.com/PortMidi/portmidi&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libX11&lt;br /&gt;Πηγή: &lt;a href=&quot;https://gitlab.freedesktop.org/xorg/lib/libx11&quot;&gt;https://gitlab.freedesktop.org/xorg/lib/libx11&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;zlib&lt;br /&gt;Άδεια: άδεια zlib&lt;br /&gt;Πηγή: &lt;a href=&quot;https://zlib.net/&quot;&gt;https://zlib.net/&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;BSD (2 ή 3 όρων)&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;FLAC / FLAC++&lt;br /&gt;Πηγή: &lt;a href=&quot;https://github.com/xiph/flac&quot;&gt;https://github.com/xiph/flac&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libogg&lt;br /&gt;Πηγή: &lt;a href=&quot;https://github.com/xiph/ogg&quot;&gt;https://github.com/xiph/ogg&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libvorbis&lt;br /&gt;Πηγή: &lt;a href=&quot;https://github.com/xiph/vorbis&quot;&gt;https://github.com/xiph/vorbis&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libopus&lt;br /&gt;Πηγή: &lt;a href=&quot;https://github.com/xiph/opus&quot;&gt;https://github.com/xiph/opus&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libsamplerate&lt;br /&gt;Πηγή: &lt;a href=&quot;https://github.com/libsndfile/libsamplerate&quot;&gt;https://github.com/libsndfile/libsamplerate&lt;/a&gt;&lt;/p&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;QtKeychain&lt;br /&gt;Πηγή: &lt;a href=&quot;https://github.com/frankosterfeld/qtkeychain&quot;&gt;https://github.com/frankosterfeld/qtkeychain&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;MPL-2.0&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;libsrt&lt;br /&gt;Πηγή: &lt;a href=&quot;https://github.com/Haivision/srt&quot;&gt;https://github.com/Haivision/srt&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;Apache-2.0&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;OpenSSL 3&lt;br /&gt;Πηγή: &lt;a href=&quot;https://github.com/openssl/openssl&quot;&gt;https://github.com/openssl/openssl&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;Κοινό κτήμα&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;SQLite&lt;br /&gt;Πηγή: &lt;a href=&quot;https://www.sqlite.org/download.html&quot;&gt;https://www.sqlite.org/download.html&lt;/a&gt;&lt;/p&gt;
&lt;h2 style=&quot;margin-top:14px; margin-bottom:6px; font-size:x-large; font-weight:700;&quot;&gt;Ειδική ελαστική άδεια&lt;/h2&gt;
&lt;p style=&quot;margin-top:0px; margin-bottom:8px; font-size:10.5pt;&quot;&gt;Fraunhofer FDK-AAC&lt;br /&gt;Άδεια: άδεια Fraunhofer FDK-AAC&lt;br /&gt;Φορτώνεται κατά την εκτέλεση, όταν είναι εγκατεστημένο.&lt;br /&gt;Πηγή: &lt;a href=&quot;https://github.com/mstorsjo/fdk-aac&quot;&gt;https://github.com/mstorsjo/fdk-aac&lt;/a&gt;&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&amp;Open License Folder</source>
        <translation>Άν&amp;οιγμα φακέλου αδειών</translation>
    </message>
    <message>
        <source>License texts: %1</source>
        <translation>Κείμενα αδειών: %1</translation>
    </message>
    <message>
        <source>The license texts are missing: %1 does not exist.</source>
        <translation>Τα κείμενα αδειών λείπουν: το %1 δεν υπάρχει.</translation>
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
        <translation>Ο διακομιστής ORVIX Link χρησιμοποιεί τη θύρα %1, επειδή η θύρα %2 ήταν κατειλημμένη.</translation>
    </message>
    <message>
        <source>The ORVIX Link password is kept in the desktop&apos;s secret store, and ORVIX cannot read it there in this session. The link receiver waits for its password and refuses every sender until then.

Make the secret store available and choose &quot;Try again&quot;, or enter the link password again in the settings.</source>
        <translation>Ο κωδικός πρόσβασης του ORVIX Link φυλάσσεται στην αποθήκη μυστικών της επιφάνειας εργασίας και το ORVIX δεν μπορεί να τον διαβάσει εκεί σε αυτή τη συνεδρία. Ο δέκτης του Link περιμένει τον κωδικό του και απορρίπτει κάθε αποστολέα μέχρι τότε.

Κάντε την αποθήκη μυστικών διαθέσιμη και επιλέξτε «Δοκιμή ξανά» ή εισαγάγετε ξανά τον κωδικό του Link στις ρυθμίσεις.</translation>
    </message>
    <message>
        <source>The ORVIX Link password cannot be read: the key file %1 that protects it is missing or was replaced. The link receiver waits for its password and refuses every sender until then.

Put the key file back and choose &quot;Try again&quot;, or enter the link password again in the settings.</source>
        <translation>Ο κωδικός πρόσβασης του ORVIX Link δεν μπορεί να διαβαστεί: το αρχείο κλειδιού %1 που τον προστατεύει λείπει ή αντικαταστάθηκε. Ο δέκτης του Link περιμένει τον κωδικό του και απορρίπτει κάθε αποστολέα μέχρι τότε.

Επαναφέρετε το αρχείο κλειδιού και επιλέξτε «Δοκιμή ξανά» ή εισαγάγετε ξανά τον κωδικό του Link στις ρυθμίσεις.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Δοκιμή ξανά</translation>
    </message>
</context>
<context>
    <name>LinkSettingsPage</name>
    <message>
        <source>ORVIX Link Server</source>
        <translation>Διακομιστής ORVIX Link</translation>
    </message>
    <message>
        <source>Enable server</source>
        <translation>Ενεργοποίηση διακομιστή</translation>
    </message>
    <message>
        <source>Enable ORVIX Link server</source>
        <translation>Ενεργοποίηση διακομιστή ORVIX Link</translation>
    </message>
    <message>
        <source>Listen port</source>
        <translation>Θύρα ακρόασης</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Εμφάνιση</translation>
    </message>
    <message>
        <source>Show/Hide password</source>
        <translation>Εμφάνιση/απόκρυψη κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Εμφάνιση κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>A password is required to enable the ORVIX Link server.</source>
        <translation>Απαιτείται κωδικός πρόσβασης για την ενεργοποίηση του διακομιστή ORVIX Link.</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Απόκρυψη</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Απόκρυψη κωδικού πρόσβασης</translation>
    </message>
</context>
<context>
    <name>LoudnessAnalysisRun</name>
    <message>
        <source>Analyzing loudness of &quot;%1&quot;...</source>
        <translation>Ανάλυση ακουστότητας του «%1»...</translation>
    </message>
    <message>
        <source>Loudness analysis of &quot;%1&quot; complete.</source>
        <translation>Η ανάλυση ακουστότητας του «%1» ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Loudness analysis of &quot;%1&quot; failed.</source>
        <translation>Η ανάλυση ακουστότητας του «%1» απέτυχε.</translation>
    </message>
    <message numerus="yes">
        <source>Analyzing loudness of %n track(s)...</source>
        <translation>
            <numerusform>Ανάλυση ακουστότητας %n κομματιού...</numerusform>
            <numerusform>Ανάλυση ακουστότητας %n κομματιών...</numerusform>
        </translation>
    </message>
    <message>
        <source>Loudness analysis complete.</source>
        <translation>Η ανάλυση ακουστότητας ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Loudness analysis cancelled.</source>
        <translation>Η ανάλυση ακουστότητας ακυρώθηκε.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>ORVIX</source>
        <translation>ORVIX</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Μετάδοση</translation>
    </message>
    <message>
        <source>Connect all Stations</source>
        <translation>Σύνδεση όλων των σταθμών</translation>
    </message>
    <message>
        <source>Connect all stations</source>
        <translation>Σύνδεση όλων των σταθμών</translation>
    </message>
    <message>
        <source>  Connect all</source>
        <translation>  Σύνδεση όλων</translation>
    </message>
    <message>
        <source>Disconnect all Stations</source>
        <translation>Αποσύνδεση όλων των σταθμών</translation>
    </message>
    <message>
        <source>Disconnect all stations</source>
        <translation>Αποσύνδεση όλων των σταθμών</translation>
    </message>
    <message>
        <source>  Disconnect all</source>
        <translation>  Αποσύνδεση όλων</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Σταθμοί</translation>
    </message>
    <message>
        <source>Current Song</source>
        <translation>Τρέχον τραγούδι</translation>
    </message>
    <message>
        <source>Listeners</source>
        <translation>Ακροατές</translation>
    </message>
    <message>
        <source>Current song</source>
        <translation>Τρέχον τραγούδι</translation>
    </message>
    <message>
        <source>Manually update the song name</source>
        <translation>Χειροκίνητη ενημέρωση του ονόματος τραγουδιού</translation>
    </message>
    <message>
        <source>Update song name</source>
        <translation>Ενημέρωση ονόματος τραγουδιού</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ενημέρωση</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Εγγραφή</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Open recording folder</source>
        <translation>Άνοιγμα φακέλου εγγραφής</translation>
    </message>
    <message>
        <source>Open recordings folder</source>
        <translation>Άνοιγμα φακέλου εγγραφών</translation>
    </message>
    <message>
        <source>Open recording settings</source>
        <translation>Άνοιγμα ρυθμίσεων εγγραφής</translation>
    </message>
    <message>
        <source>Recording Status</source>
        <translation>Κατάσταση εγγραφής</translation>
    </message>
    <message>
        <source>Not recording</source>
        <translation>Δεν γίνεται εγγραφή</translation>
    </message>
    <message>
        <source>Recording to:</source>
        <translation>Εγγραφή σε:</translation>
    </message>
    <message>
        <source>Stream Volume</source>
        <translation>Ένταση ροής</translation>
    </message>
    <message>
        <source>Short Term LUFS</source>
        <translation>Βραχυπρόθεσμα LUFS</translation>
    </message>
    <message>
        <source>-20 LUFS</source>
        <translation>-20 LUFS</translation>
    </message>
    <message>
        <source>Stream level meter</source>
        <translation>Μετρητής στάθμης ροής</translation>
    </message>
    <message>
        <source>Main
Settings</source>
        <translation>Κύριες
ρυθμίσεις</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Άνοιγμα ρυθμίσεων</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Server
Manager</source>
        <translation>Διαχείριση
διακομιστών</translation>
    </message>
    <message>
        <source>Open Server Manager</source>
        <translation>Άνοιγμα διαχείρισης διακομιστών</translation>
    </message>
    <message>
        <source>Encoder
Manager</source>
        <translation>Διαχείριση
κωδικοποιητών</translation>
    </message>
    <message>
        <source>Open Encoder Manager</source>
        <translation>Άνοιγμα διαχείρισης κωδικοποιητών</translation>
    </message>
    <message>
        <source>Station
Manager</source>
        <translation>Διαχείριση
σταθμών</translation>
    </message>
    <message>
        <source>Open Station Manager</source>
        <translation>Άνοιγμα διαχείρισης σταθμών</translation>
    </message>
    <message>
        <source>Audio
Effects</source>
        <translation>Εφέ
ήχου</translation>
    </message>
    <message>
        <source>Open Audio Effects</source>
        <translation>Άνοιγμα εφέ ήχου</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Audio
Mixer</source>
        <translation>Μίκτης
ήχου</translation>
    </message>
    <message>
        <source>Open Audio Mixer</source>
        <translation>Άνοιγμα μίκτη ήχου</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Audio
Player</source>
        <translation>Αναπαραγωγέας
ήχου</translation>
    </message>
    <message>
        <source>Open File Player</source>
        <translation>Άνοιγμα αναπαραγωγέα αρχείων</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Scheduler
Manager</source>
        <translation>Χρονοπρο-
γραμματισμός</translation>
    </message>
    <message>
        <source>Open Scheduler</source>
        <translation>Άνοιγμα χρονοπρογραμματισμού</translation>
    </message>
    <message>
        <source>Export without passwords</source>
        <translation>Εξαγωγή χωρίς κωδικούς πρόσβασης</translation>
    </message>
    <message>
        <source>Export with passwords</source>
        <translation>Εξαγωγή με κωδικούς πρόσβασης</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Please select if you want to export the config file with or without passwords.</source>
        <translation>Επιλέξτε αν θέλετε να εξαγάγετε το αρχείο ρυθμίσεων με ή χωρίς κωδικούς πρόσβασης.</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Εξαγωγή ρυθμίσεων</translation>
    </message>
    <message>
        <source>Config files</source>
        <translation>Αρχεία ρυθμίσεων</translation>
    </message>
    <message>
        <source>The selected file is the config file ORVIX is currently using.</source>
        <translation>Το επιλεγμένο αρχείο είναι το αρχείο ρυθμίσεων που χρησιμοποιεί τώρα το ORVIX.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Failed to remove passwords from the exported config file. Please check permissions.</source>
        <translation>Αποτυχία αφαίρεσης των κωδικών πρόσβασης από το εξαγόμενο αρχείο ρυθμίσεων. Ελέγξτε τα δικαιώματα.</translation>
    </message>
    <message>
        <source>Failed to export config file. Please check permissions.</source>
        <translation>Αποτυχία εξαγωγής του αρχείου ρυθμίσεων. Ελέγξτε τα δικαιώματα.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Επιτυχία</translation>
    </message>
    <message>
        <source>Config file exported successfully to %1.</source>
        <translation>Το αρχείο ρυθμίσεων εξήχθη με επιτυχία στο %1.</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Εισαγωγή ρυθμίσεων</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>%1 is not a valid ORVIX config file.</source>
        <translation>Το %1 δεν είναι έγκυρο αρχείο ρυθμίσεων του ORVIX.</translation>
    </message>
    <message>
        <source>The current configuration will be replaced with:
%1

A backup of the current configuration will be saved to:
%2

ORVIX will relaunch to apply the imported configuration.</source>
        <translation>Οι τρέχουσες ρυθμίσεις θα αντικατασταθούν με:
%1

Αντίγραφο ασφαλείας των τρεχουσών ρυθμίσεων θα αποθηκευτεί στο:
%2

Το ORVIX θα επανεκκινηθεί για να εφαρμόσει τις εισαγόμενες ρυθμίσεις.</translation>
    </message>
    <message>
        <source>The file was created by a newer ORVIX version. Settings this version does not know about will be ignored.</source>
        <translation>Το αρχείο δημιουργήθηκε από νεότερη έκδοση του ORVIX. Οι ρυθμίσεις που δεν γνωρίζει αυτή η έκδοση θα αγνοηθούν.</translation>
    </message>
    <message>
        <source>The file was exported without passwords. Passwords are imported as &quot;%1&quot; and need to be updated after the import.</source>
        <translation>Το αρχείο εξήχθη χωρίς κωδικούς πρόσβασης. Οι κωδικοί εισάγονται ως «%1» και πρέπει να ενημερωθούν μετά την εισαγωγή.</translation>
    </message>
    <message>
        <source>Streaming and recording will be stopped.</source>
        <translation>Η μετάδοση και η εγγραφή θα διακοπούν.</translation>
    </message>
    <message>
        <source>Import and relaunch</source>
        <translation>Εισαγωγή και επανεκκίνηση</translation>
    </message>
    <message>
        <source>Failed to create a backup of the current config file at %1. Please check permissions.</source>
        <translation>Αποτυχία δημιουργίας αντιγράφου ασφαλείας του τρέχοντος αρχείου ρυθμίσεων στο %1. Ελέγξτε τα δικαιώματα.</translation>
    </message>
    <message>
        <source>Failed to replace the config file at %1. Please check permissions.</source>
        <translation>Αποτυχία αντικατάστασης του αρχείου ρυθμίσεων στο %1. Ελέγξτε τα δικαιώματα.</translation>
    </message>
    <message>
        <source>No server selected for station %1.
Please select a server before going live.</source>
        <translation>Δεν έχει επιλεγεί διακομιστής για τον σταθμό %1.
Επιλέξτε διακομιστή πριν βγείτε στον αέρα.</translation>
    </message>
    <message>
        <source>Close ORVIX</source>
        <translation>Κλείσιμο του ORVIX</translation>
    </message>
    <message>
        <source>No servers configured</source>
        <translation>Δεν έχουν ρυθμιστεί διακομιστές</translation>
    </message>
    <message>
        <source>In order to go live you need to add a server in the Server Manager first.</source>
        <translation>Για να βγείτε στον αέρα, πρέπει πρώτα να προσθέσετε διακομιστή στη Διαχείριση διακομιστών.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Streaming is still active. Do you really want to close ORVIX?</source>
        <translation>Η μετάδοση είναι ακόμη ενεργή. Θέλετε σίγουρα να κλείσετε το ORVIX;</translation>
    </message>
    <message>
        <source>Recording is still active. Do you really want to close ORVIX?</source>
        <translation>Η εγγραφή είναι ακόμη ενεργή. Θέλετε σίγουρα να κλείσετε το ORVIX;</translation>
    </message>
    <message>
        <source>Do you really want to close ORVIX?</source>
        <translation>Θέλετε σίγουρα να κλείσετε το ORVIX;</translation>
    </message>
    <message>
        <source>No, keep ORVIX running</source>
        <translation>Όχι, να συνεχίσει το ORVIX</translation>
    </message>
    <message>
        <source>Yes, close ORVIX</source>
        <translation>Ναι, κλείσιμο του ORVIX</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Απαιτείται επανεκκίνηση</translation>
    </message>
    <message>
        <source>ORVIX could not restart automatically.

Please quit and start it again to apply the changes.</source>
        <translation>Το ORVIX δεν μπόρεσε να επανεκκινηθεί αυτόματα.

Κλείστε το και ξεκινήστε το ξανά για να εφαρμοστούν οι αλλαγές.</translation>
    </message>
    <message>
        <source>Export Logfile</source>
        <translation>Εξαγωγή αρχείου καταγραφής</translation>
    </message>
    <message>
        <source>Logfiles</source>
        <translation>Αρχεία καταγραφής</translation>
    </message>
    <message>
        <source>Failed to export log file. Please check folder permissions.</source>
        <translation>Αποτυχία εξαγωγής του αρχείου καταγραφής. Ελέγξτε τα δικαιώματα του φακέλου.</translation>
    </message>
    <message>
        <source>Recording folder is not set</source>
        <translation>Δεν έχει οριστεί φάκελος εγγραφής</translation>
    </message>
    <message>
        <source>Recording folder %1 does not exist.</source>
        <translation>Ο φάκελος εγγραφής %1 δεν υπάρχει.</translation>
    </message>
    <message>
        <source>Already recording</source>
        <translation>Η εγγραφή είναι ήδη σε εξέλιξη</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Do you really want to stop the recording?</source>
        <translation>Θέλετε σίγουρα να διακόψετε την εγγραφή;</translation>
    </message>
    <message>
        <source>Recording Shortcut Changed</source>
        <translation>Η συντόμευση εγγραφής άλλαξε</translation>
    </message>
    <message>
        <source>%1 no longer starts the recording.

Start the recording with %2 and stop it with %3.</source>
        <translation>Το %1 δεν ξεκινά πλέον την εγγραφή.

Ξεκινήστε την εγγραφή με %2 και σταματήστε τη με %3.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>Do not ask again</source>
        <translation>Να μην ξαναερωτηθώ</translation>
    </message>
    <message>
        <source>Relaunch now</source>
        <translation>Επανεκκίνηση τώρα</translation>
    </message>
    <message>
        <source>Relaunch required</source>
        <translation>Απαιτείται επανεκκίνηση</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Αργότερα</translation>
    </message>
    <message>
        <source>Changing the UI scale to %1% takes effect after relaunching ORVIX.

Relaunch now?</source>
        <translation>Η αλλαγή της κλίμακας διεπαφής σε %1% ισχύει μετά την επανεκκίνηση του ORVIX.

Επανεκκίνηση τώρα;</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Σκούρο</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ανοιχτό</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Σύστημα</translation>
    </message>
    <message>
        <source>Changing the theme to &quot;%1&quot; takes effect after relaunching ORVIX.

Relaunch now?</source>
        <translation>Η αλλαγή του θέματος σε «%1» ισχύει μετά την επανεκκίνηση του ORVIX.

Επανεκκίνηση τώρα;</translation>
    </message>
    <message>
        <source>Changing the language to &quot;%1&quot; takes effect after relaunching ORVIX.

Relaunch now?</source>
        <translation>Η αλλαγή της γλώσσας σε «%1» ισχύει μετά την επανεκκίνηση του ORVIX.

Επανεκκίνηση τώρα;</translation>
    </message>
    <message>
        <source>Making changes to Station settings is not allowed while streaming.</source>
        <translation>Δεν επιτρέπονται αλλαγές στις ρυθμίσεις σταθμού κατά τη μετάδοση.</translation>
    </message>
    <message>
        <source>Making changes to Server settings is not allowed while streaming.</source>
        <translation>Δεν επιτρέπονται αλλαγές στις ρυθμίσεις διακομιστή κατά τη μετάδοση.</translation>
    </message>
    <message>
        <source>Making changes to Encoder settings is not allowed while streaming or recording.</source>
        <translation>Δεν επιτρέπονται αλλαγές στις ρυθμίσεις κωδικοποιητή κατά τη μετάδοση ή την εγγραφή.</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <translation>Οι ρυθμίσεις δεν αποθηκεύτηκαν</translation>
    </message>
    <message>
        <source>The schedule &quot;%1&quot; was switched %2, but the settings file could not be saved. The change holds until ORVIX is closed.</source>
        <translation>Το χρονοπρόγραμμα «%1» %2, αλλά δεν ήταν δυνατή η αποθήκευση του αρχείου ρυθμίσεων. Η αλλαγή ισχύει μέχρι να κλείσει το ORVIX.</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ενεργοποιήθηκε</translation>
    </message>
    <message>
        <source>off</source>
        <translation>απενεργοποιήθηκε</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Αρχείο</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ρυθμίσεις</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Εργαλεία</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>&amp;Import config file...</source>
        <translation>Ε&amp;ισαγωγή αρχείου ρυθμίσεων...</translation>
    </message>
    <message>
        <source>&amp;Export config file...</source>
        <translation>Εξαγωγή αρχείου &amp;ρυθμίσεων...</translation>
    </message>
    <message>
        <source>Create instance &amp;directory...</source>
        <translation>&amp;Δημιουργία καταλόγου παρουσίας...</translation>
    </message>
    <message>
        <source>&amp;Main Settings</source>
        <translation>&amp;Κύριες ρυθμίσεις</translation>
    </message>
    <message>
        <source>Se&amp;rver Manager</source>
        <translation>Δ&amp;ιαχείριση διακομιστών</translation>
    </message>
    <message>
        <source>&amp;Encoder Manager</source>
        <translation>Δι&amp;αχείριση κωδικοποιητών</translation>
    </message>
    <message>
        <source>S&amp;tation Manager</source>
        <translation>&amp;Διαχείριση σταθμών</translation>
    </message>
    <message>
        <source>Audio &amp;Effects</source>
        <translation>Εφέ ή&amp;χου</translation>
    </message>
    <message>
        <source>Audio &amp;Mixer</source>
        <translation>&amp;Μίκτης ήχου</translation>
    </message>
    <message>
        <source>Audio &amp;Player</source>
        <translation>&amp;Αναπαραγωγέας ήχου</translation>
    </message>
    <message>
        <source>Open &amp;Manual</source>
        <translation>Άνοιγμα &amp;εγχειριδίου</translation>
    </message>
    <message>
        <source>&amp;Video Tutorials</source>
        <translation>Εκπαιδευτικά &amp;βίντεο</translation>
    </message>
    <message>
        <source>Check for &amp;updates...</source>
        <translation>Έλεγχος για &amp;ενημερώσεις...</translation>
    </message>
    <message>
        <source>S&amp;cheduler Manager</source>
        <translation>Διαχείριση &amp;χρονοπρογραμματισμού</translation>
    </message>
    <message>
        <source>Export &amp;log file...</source>
        <translation>Εξαγωγή &amp;αρχείου καταγραφής...</translation>
    </message>
    <message>
        <source>Open Source &amp;Licenses</source>
        <translation>Άδειες &amp;ανοιχτού κώδικα</translation>
    </message>
</context>
<context>
    <name>MainWindowTray</name>
    <message>
        <source>Show</source>
        <comment>Tray menu: bring the main window to the front</comment>
        <translation>Εμφάνιση</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Έξοδος</translation>
    </message>
</context>
<context>
    <name>MidiSettingsPage</name>
    <message>
        <source>MIDI Control Settings</source>
        <translation>Ρυθμίσεις ελέγχου MIDI</translation>
    </message>
    <message>
        <source>MIDI device</source>
        <translation>Συσκευή MIDI</translation>
    </message>
    <message>
        <source>Update device list</source>
        <translation>Ενημέρωση λίστας συσκευών</translation>
    </message>
    <message>
        <source>MIDI command</source>
        <translation>Εντολή MIDI</translation>
    </message>
    <message>
        <source>Enable command</source>
        <translation>Ενεργοποίηση εντολής</translation>
    </message>
    <message>
        <source>Enable/Disable the selected command</source>
        <translation>Ενεργοποίηση/απενεργοποίηση της επιλεγμένης εντολής</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>Εκμάθηση</translation>
    </message>
    <message>
        <source>Learn the command parameters from your MIDI device</source>
        <translation>Εκμάθηση των παραμέτρων της εντολής από τη συσκευή MIDI σας</translation>
    </message>
    <message>
        <source>Learn command parameters from your MIDI device</source>
        <translation>Εκμάθηση παραμέτρων εντολής από τη συσκευή MIDI σας</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Κανάλι</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Οποιοδήποτε</translation>
    </message>
    <message>
        <source>CC mode</source>
        <translation>Λειτουργία CC</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Απόλυτη</translation>
    </message>
    <message>
        <source>Relative (Twos Complement)</source>
        <translation>Σχετική (συμπλήρωμα ως προς 2)</translation>
    </message>
    <message>
        <source>Relative (Binary Offset)</source>
        <translation>Σχετική (δυαδική μετατόπιση)</translation>
    </message>
    <message>
        <source>Relative (Sign Magnitude)</source>
        <translation>Σχετική (πρόσημο και μέτρο)</translation>
    </message>
    <message>
        <source>Soft takeover</source>
        <translation>Ομαλή ανάληψη</translation>
    </message>
    <message>
        <source>Prevents jumping values when controlling a slider in absolute mode</source>
        <translation>Αποτρέπει τα άλματα τιμών όταν ελέγχετε ένα ρυθμιστικό σε απόλυτη λειτουργία</translation>
    </message>
    <message>
        <source>CC/Note</source>
        <translation>CC/Νότα</translation>
    </message>
    <message>
        <source>Reset MIDI settings</source>
        <translation>Επαναφορά ρυθμίσεων MIDI</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Καμία</translation>
    </message>
    <message>
        <source>Failed to open MIDI device</source>
        <translation>Αποτυχία ανοίγματος συσκευής MIDI</translation>
    </message>
    <message>
        <source>The selected MIDI device could not be opened.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα της επιλεγμένης συσκευής MIDI.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>MIDI Control</source>
        <translation>Έλεγχος MIDI</translation>
    </message>
    <message>
        <source>Please select a MIDI device before enabling commands.</source>
        <translation>Επιλέξτε μια συσκευή MIDI πριν ενεργοποιήσετε εντολές.</translation>
    </message>
    <message>
        <source>Invalid CC/Note Number</source>
        <translation>Μη έγκυρος αριθμός CC/νότας</translation>
    </message>
    <message>
        <source>CC/Note number must be between 0 and 127.</source>
        <translation>Ο αριθμός CC/νότας πρέπει να είναι μεταξύ 0 και 127.</translation>
    </message>
    <message>
        <source>Please select a MIDI device before learning a command.</source>
        <translation>Επιλέξτε μια συσκευή MIDI πριν από την εκμάθηση εντολής.</translation>
    </message>
    <message>
        <source>Waiting for MIDI signal... (Abort)</source>
        <translation>Αναμονή για σήμα MIDI... (Ακύρωση)</translation>
    </message>
    <message>
        <source>The used input control is already assigned to command %1. Please try another input control.</source>
        <translation>Το χειριστήριο εισόδου που χρησιμοποιήθηκε έχει ήδη αντιστοιχιστεί στην εντολή %1. Δοκιμάστε άλλο χειριστήριο.</translation>
    </message>
    <message>
        <source>Command %1 does not support NOTE ON messages, please use CC messages instead</source>
        <translation>Η εντολή %1 δεν υποστηρίζει μηνύματα NOTE ON, χρησιμοποιήστε μηνύματα CC</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all MIDI settings?</source>
        <translation>Θέλετε σίγουρα να επαναφέρετε όλες τις ρυθμίσεις MIDI;</translation>
    </message>
</context>
<context>
    <name>MiscSettingsPage</name>
    <message>
        <source>Update</source>
        <translation>Ενημερώσεις</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>Αυτόματος έλεγχος για ενημερώσεις</translation>
    </message>
    <message>
        <source>Enable to check for updates at startup</source>
        <translation>Ενεργοποιήστε για έλεγχο ενημερώσεων κατά την εκκίνηση</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Έλεγχος τώρα</translation>
    </message>
    <message>
        <source>GUI</source>
        <translation>Διεπαφή</translation>
    </message>
    <message>
        <source>Stay always on top</source>
        <translation>Πάντα στο προσκήνιο</translation>
    </message>
    <message>
        <source>Force ORVIX main window to stay always on top</source>
        <translation>Το κύριο παράθυρο του ORVIX να μένει πάντα στο προσκήνιο</translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Ελαχιστοποίηση στην περιοχή ειδοποιήσεων</translation>
    </message>
    <message>
        <source>Minimize ORVIX to the system tray when the window is minimized</source>
        <translation>Ελαχιστοποίηση του ORVIX στην περιοχή ειδοποιήσεων όταν ελαχιστοποιείται το παράθυρο</translation>
    </message>
    <message>
        <source>Remember window geometry</source>
        <translation>Απομνημόνευση θέσης και μεγέθους παραθύρων</translation>
    </message>
    <message>
        <source>Confirm before closing</source>
        <translation>Επιβεβαίωση πριν από το κλείσιμο</translation>
    </message>
    <message>
        <source>When ORVIX should ask for confirmation before it closes</source>
        <translation>Πότε το ORVIX θα ζητά επιβεβαίωση πριν κλείσει</translation>
    </message>
    <message>
        <source>UI scale</source>
        <translation>Κλίμακα διεπαφής</translation>
    </message>
    <message>
        <source>Scale the whole user interface (fonts, controls, icons and spacing)</source>
        <translation>Κλιμάκωση ολόκληρης της διεπαφής (γραμματοσειρές, χειριστήρια, εικονίδια και αποστάσεις)</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Scale the whole user interface (fonts, controls, icons and spacing). 100% is the native size. Takes effect after relaunching ORVIX.</source>
        <translation>Κλιμάκωση ολόκληρης της διεπαφής (γραμματοσειρές, χειριστήρια, εικονίδια και αποστάσεις). Το 100% είναι το φυσικό μέγεθος. Ισχύει μετά την επανεκκίνηση του ORVIX.</translation>
    </message>
    <message>
        <source>(Requires relaunch)</source>
        <translation>(Απαιτεί επανεκκίνηση)</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Θέμα</translation>
    </message>
    <message>
        <source>Color theme for the whole application</source>
        <translation>Χρωματικό θέμα για ολόκληρη την εφαρμογή</translation>
    </message>
    <message>
        <source>Color theme for the whole application. &quot;System&quot; follows the OS light/dark setting. Takes effect after relaunching ORVIX.</source>
        <translation>Χρωματικό θέμα για ολόκληρη την εφαρμογή. Το «Σύστημα» ακολουθεί τη ρύθμιση ανοιχτού/σκούρου του λειτουργικού. Ισχύει μετά την επανεκκίνηση του ORVIX.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>Language of the user interface</source>
        <translation>Γλώσσα της διεπαφής χρήστη</translation>
    </message>
    <message>
        <source>Language of the user interface. &quot;System&quot; follows the language of the operating system and falls back to English. Takes effect after relaunching ORVIX.</source>
        <translation>Γλώσσα της διεπαφής χρήστη. Το «Σύστημα» ακολουθεί τη γλώσσα του λειτουργικού συστήματος, αλλιώς χρησιμοποιούνται τα Αγγλικά. Ισχύει μετά την επανεκκίνηση του ORVIX.</translation>
    </message>
    <message>
        <source>Custom Window Title</source>
        <translation>Προσαρμοσμένος τίτλος παραθύρου</translation>
    </message>
    <message>
        <source>Set a custom window title for the main window</source>
        <translation>Ορισμός προσαρμοσμένου τίτλου για το κύριο παράθυρο</translation>
    </message>
    <message>
        <source>VU-Meter</source>
        <translation>Μετρητής VU</translation>
    </message>
    <message>
        <source>Show short-term LUFS</source>
        <translation>Εμφάνιση βραχυπρόθεσμων LUFS</translation>
    </message>
    <message>
        <source>Show the short-term LUFS value on the VU meters</source>
        <translation>Εμφάνιση της βραχυπρόθεσμης τιμής LUFS στους μετρητές VU</translation>
    </message>
    <message>
        <source>Meter fill style</source>
        <translation>Στυλ γεμίσματος μετρητή</translation>
    </message>
    <message>
        <source>How the RMS/peak level bars of every VU meter are filled</source>
        <translation>Πώς γεμίζουν οι ράβδοι στάθμης RMS/κορυφής κάθε μετρητή VU</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Συμπαγές</translation>
    </message>
    <message>
        <source>Segmented</source>
        <translation>Τμηματικό</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Καταγραφή</translation>
    </message>
    <message>
        <source>Select log level</source>
        <translation>Επιλογή επιπέδου καταγραφής</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Επίπεδο καταγραφής</translation>
    </message>
    <message>
        <source>Fatal</source>
        <translation>Μοιραίο</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Κρίσιμο</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Αποσφαλμάτωση</translation>
    </message>
    <message>
        <source>No system tray is available on this desktop.</source>
        <translation>Δεν υπάρχει διαθέσιμη περιοχή ειδοποιήσεων σε αυτή την επιφάνεια εργασίας.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Σύστημα</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Σκούρο</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ανοιχτό</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Ποτέ</translation>
    </message>
    <message>
        <source>Only while streaming or recording</source>
        <translation>Μόνο κατά τη μετάδοση ή την εγγραφή</translation>
    </message>
    <message>
        <source>Always when closed manually</source>
        <translation>Πάντα όταν κλείνει χειροκίνητα</translation>
    </message>
</context>
<context>
    <name>MixerDocking</name>
    <message>
        <source>Mixer</source>
        <translation>Μίκτης</translation>
    </message>
    <message>
        <source>The Mixer is currently docked inside the Audio Player window.

To use it as a separate window instead, uncheck &quot;Show Mixer&quot; in the Audio Player&apos;s View menu.</source>
        <translation>Ο μίκτης είναι αυτή τη στιγμή προσαρτημένος στο παράθυρο του αναπαραγωγέα ήχου.

Για να τον χρησιμοποιήσετε ως ξεχωριστό παράθυρο, καταργήστε την επιλογή «Εμφάνιση μίκτη» στο μενού Προβολή του αναπαραγωγέα ήχου.</translation>
    </message>
</context>
<context>
    <name>MixerWindow</name>
    <message>
        <source>ORVIX Mixer</source>
        <translation>ORVIX Μίκτης</translation>
    </message>
    <message>
        <source>Audio Mixer</source>
        <translation>Μίκτης ήχου</translation>
    </message>
    <message>
        <source>Input 1</source>
        <translation>Είσοδος 1</translation>
    </message>
    <message>
        <source>Short Term LUFS</source>
        <translation>Βραχυπρόθεσμα LUFS</translation>
    </message>
    <message>
        <source>Input 1 volume</source>
        <translation>Ένταση εισόδου 1</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>Input 1 level meter</source>
        <translation>Μετρητής στάθμης εισόδου 1</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Mute/Unmute Input 1</source>
        <translation>Σίγαση/άρση σίγασης εισόδου 1</translation>
    </message>
    <message>
        <source>Mute Input 1</source>
        <translation>Σίγαση εισόδου 1</translation>
    </message>
    <message>
        <source>Monitor Input 1</source>
        <translation>Παρακολούθηση εισόδου 1</translation>
    </message>
    <message>
        <source>Input 2</source>
        <translation>Είσοδος 2</translation>
    </message>
    <message>
        <source>Input 2 volume</source>
        <translation>Ένταση εισόδου 2</translation>
    </message>
    <message>
        <source>Input 2 level meter</source>
        <translation>Μετρητής στάθμης εισόδου 2</translation>
    </message>
    <message>
        <source>Mute/Unmute Input 2</source>
        <translation>Σίγαση/άρση σίγασης εισόδου 2</translation>
    </message>
    <message>
        <source>Mute Input 2</source>
        <translation>Σίγαση εισόδου 2</translation>
    </message>
    <message>
        <source>Monitor Input 2</source>
        <translation>Παρακολούθηση εισόδου 2</translation>
    </message>
    <message>
        <source>Audio Player</source>
        <translation>Αναπαραγωγέας ήχου</translation>
    </message>
    <message>
        <source>Audio Player volume</source>
        <translation>Ένταση αναπαραγωγέα ήχου</translation>
    </message>
    <message>
        <source>Audio Player level meter</source>
        <translation>Μετρητής στάθμης αναπαραγωγέα ήχου</translation>
    </message>
    <message>
        <source>Mute/Unmute Audio Player</source>
        <translation>Σίγαση/άρση σίγασης αναπαραγωγέα ήχου</translation>
    </message>
    <message>
        <source>Mute Audio Player</source>
        <translation>Σίγαση αναπαραγωγέα ήχου</translation>
    </message>
    <message>
        <source>Monitor Audio Player</source>
        <translation>Παρακολούθηση αναπαραγωγέα ήχου</translation>
    </message>
    <message>
        <source>ORVIX Link</source>
        <translation>ORVIX Link</translation>
    </message>
    <message>
        <source>ORVIX Link volume</source>
        <translation>Ένταση ORVIX Link</translation>
    </message>
    <message>
        <source>ORVIX Link level meter</source>
        <translation>Μετρητής στάθμης ORVIX Link</translation>
    </message>
    <message>
        <source>Mute/Unmute ORVIX Link source</source>
        <translation>Σίγαση/άρση σίγασης πηγής ORVIX Link</translation>
    </message>
    <message>
        <source>Mute ORVIX Link</source>
        <translation>Σίγαση ORVIX Link</translation>
    </message>
    <message>
        <source>Monitor ORVIX Link source</source>
        <translation>Παρακολούθηση πηγής ORVIX Link</translation>
    </message>
    <message>
        <source>Monitor ORVIX Link</source>
        <translation>Παρακολούθηση ORVIX Link</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Μετάδοση</translation>
    </message>
    <message>
        <source>Streaming volume</source>
        <translation>Ένταση μετάδοσης</translation>
    </message>
    <message>
        <source>Streaming level meter</source>
        <translation>Μετρητής στάθμης μετάδοσης</translation>
    </message>
    <message>
        <source>Mute/Unmute Stream</source>
        <translation>Σίγαση/άρση σίγασης ροής</translation>
    </message>
    <message>
        <source>Mute Streaming</source>
        <translation>Σίγαση μετάδοσης</translation>
    </message>
    <message>
        <source>Monitor Stream</source>
        <translation>Παρακολούθηση ροής</translation>
    </message>
    <message>
        <source>Monitor Streaming</source>
        <translation>Παρακολούθηση μετάδοσης</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Εγγραφή</translation>
    </message>
    <message>
        <source>Recording volume</source>
        <translation>Ένταση εγγραφής</translation>
    </message>
    <message>
        <source>Recording level meter</source>
        <translation>Μετρητής στάθμης εγγραφής</translation>
    </message>
    <message>
        <source>Mute/Unmute Recording</source>
        <translation>Σίγαση/άρση σίγασης εγγραφής</translation>
    </message>
    <message>
        <source>Mute Recording</source>
        <translation>Σίγαση εγγραφής</translation>
    </message>
    <message>
        <source>Monitor Recording</source>
        <translation>Παρακολούθηση εγγραφής</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Παρακολούθηση</translation>
    </message>
    <message>
        <source>Monitor volume</source>
        <translation>Ένταση παρακολούθησης</translation>
    </message>
    <message>
        <source>Monitor level meter</source>
        <translation>Μετρητής στάθμης παρακολούθησης</translation>
    </message>
    <message>
        <source>Mute/Unmute Monitor</source>
        <translation>Σίγαση/άρση σίγασης παρακολούθησης</translation>
    </message>
    <message>
        <source>Mute Monitor</source>
        <translation>Σίγαση παρακολούθησης</translation>
    </message>
    <message>
        <source>Master Gain</source>
        <translation>Κύρια ενίσχυση</translation>
    </message>
    <message>
        <source>Master volume</source>
        <translation>Κύρια ένταση</translation>
    </message>
    <message>
        <source>Master level meter</source>
        <translation>Κύριος μετρητής στάθμης</translation>
    </message>
    <message>
        <source>Crossfader</source>
        <translation>Crossfader</translation>
    </message>
    <message>
        <source>Crossfader between input 1 and 2</source>
        <translation>Crossfader μεταξύ εισόδου 1 και 2</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>ORVIX Link: waiting for a connection</source>
        <translation>ORVIX Link: αναμονή για σύνδεση</translation>
    </message>
    <message>
        <source>ORVIX Link connected</source>
        <translation>Το ORVIX Link συνδέθηκε</translation>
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
        <translation>%1 καν.</translation>
    </message>
</context>
<context>
    <name>MonitorRouting</name>
    <message>
        <source>Monitor muted</source>
        <translation>Σίγαση παρακολούθησης</translation>
    </message>
    <message>
        <source>The monitor channel is muted.

Unmute the monitor channel now?</source>
        <translation>Το κανάλι παρακολούθησης είναι σε σίγαση.

Άρση σίγασης του καναλιού παρακολούθησης τώρα;</translation>
    </message>
</context>
<context>
    <name>NetworkControl</name>
    <message>
        <source>Network Command Server</source>
        <translation>Διακομιστής εντολών δικτύου</translation>
    </message>
    <message>
        <source>Network command server bound to port %1 because the port %2 was busy.</source>
        <translation>Ο διακομιστής εντολών δικτύου χρησιμοποιεί τη θύρα %1, επειδή η θύρα %2 ήταν κατειλημμένη.</translation>
    </message>
    <message>
        <source>The port %1 is not a valid port number.</source>
        <translation>Η θύρα %1 δεν είναι έγκυρος αριθμός θύρας.</translation>
    </message>
    <message>
        <source>The network command server could not be started.

%1</source>
        <translation>Δεν ήταν δυνατή η εκκίνηση του διακομιστή εντολών δικτύου.

%1</translation>
    </message>
</context>
<context>
    <name>NetworkControlSettingsPage</name>
    <message>
        <source>Network Control Settings</source>
        <translation>Ρυθμίσεις ελέγχου δικτύου</translation>
    </message>
    <message>
        <source>Allow control from</source>
        <translation>Να επιτρέπεται έλεγχος από</translation>
    </message>
    <message>
        <source>Control port (UDP)</source>
        <translation>Θύρα ελέγχου (UDP)</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Απενεργοποιημένο</translation>
    </message>
    <message>
        <source>Local only</source>
        <translation>Μόνο τοπικά</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Δίκτυο</translation>
    </message>
    <message>
        <source>Invalid Port</source>
        <translation>Μη έγκυρη θύρα</translation>
    </message>
    <message>
        <source>Port must be between 1 and 65535.</source>
        <translation>Η θύρα πρέπει να είναι μεταξύ 1 και 65535.</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Station %1 connected</source>
        <translation>Ο σταθμός %1 συνδέθηκε</translation>
    </message>
    <message>
        <source>Station connected</source>
        <translation>Ο σταθμός συνδέθηκε</translation>
    </message>
    <message>
        <source>Station %1 disconnected</source>
        <translation>Ο σταθμός %1 αποσυνδέθηκε</translation>
    </message>
    <message>
        <source>Station disconnected</source>
        <translation>Ο σταθμός αποσυνδέθηκε</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Η εγγραφή ξεκίνησε</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Η εγγραφή σταμάτησε</translation>
    </message>
    <message>
        <source>Recording file split</source>
        <translation>Το αρχείο εγγραφής χωρίστηκε</translation>
    </message>
    <message>
        <source>Silence detected</source>
        <translation>Ανιχνεύθηκε σιωπή</translation>
    </message>
    <message>
        <source>Signal detected</source>
        <translation>Ανιχνεύθηκε σήμα</translation>
    </message>
    <message>
        <source>Song updated to %1</source>
        <translation>Το τραγούδι ενημερώθηκε σε %1</translation>
    </message>
</context>
<context>
    <name>NotificationSettingsPage</name>
    <message>
        <source>Notification Settings</source>
        <translation>Ρυθμίσεις ειδοποιήσεων</translation>
    </message>
    <message>
        <source>The following variables are supported for subject, message and URL:</source>
        <translation>Οι παρακάτω μεταβλητές υποστηρίζονται για θέμα, μήνυμα και URL:</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Ειδοποιήσεις</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>Ρυθμίσεις email</translation>
    </message>
    <message>
        <source>Mail server</source>
        <translation>Διακομιστής αλληλογραφίας</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Θύρα</translation>
    </message>
    <message>
        <source>Use SSL/TLS</source>
        <translation>Χρήση SSL/TLS</translation>
    </message>
    <message>
        <source>User (optional)</source>
        <translation>Χρήστης (προαιρετικό)</translation>
    </message>
    <message>
        <source>Password (optional)</source>
        <translation>Κωδικός πρόσβασης (προαιρετικό)</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Από</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Προς</translation>
    </message>
    <message>
        <source> Send Test Mail</source>
        <translation> Αποστολή δοκιμαστικού email</translation>
    </message>
    <message>
        <source>Send test mail</source>
        <translation>Αποστολή δοκιμαστικού email</translation>
    </message>
    <message>
        <source>Email text</source>
        <translation>Κείμενο email</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Θέμα</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Μήνυμα</translation>
    </message>
    <message>
        <source>Send Email when...</source>
        <translation>Αποστολή email όταν...</translation>
    </message>
    <message>
        <source>station connected</source>
        <translation>ο σταθμός συνδέθηκε</translation>
    </message>
    <message>
        <source>Send email when station connected</source>
        <translation>Αποστολή email όταν συνδεθεί ο σταθμός</translation>
    </message>
    <message>
        <source>station disconnected</source>
        <translation>ο σταθμός αποσυνδέθηκε</translation>
    </message>
    <message>
        <source>Send email when station disconnected</source>
        <translation>Αποστολή email όταν αποσυνδεθεί ο σταθμός</translation>
    </message>
    <message>
        <source>recording started</source>
        <translation>η εγγραφή ξεκίνησε</translation>
    </message>
    <message>
        <source>Send email when recording started</source>
        <translation>Αποστολή email όταν ξεκινήσει η εγγραφή</translation>
    </message>
    <message>
        <source>recording stopped</source>
        <translation>η εγγραφή σταμάτησε</translation>
    </message>
    <message>
        <source>Send email when recording stopped</source>
        <translation>Αποστολή email όταν σταματήσει η εγγραφή</translation>
    </message>
    <message>
        <source>recording file split</source>
        <translation>το αρχείο εγγραφής χωρίστηκε</translation>
    </message>
    <message>
        <source>Send email when recording file split</source>
        <translation>Αποστολή email όταν χωριστεί το αρχείο εγγραφής</translation>
    </message>
    <message>
        <source>song updated</source>
        <translation>το τραγούδι ενημερώθηκε</translation>
    </message>
    <message>
        <source>Send email when song updated</source>
        <translation>Αποστολή email όταν ενημερωθεί το τραγούδι</translation>
    </message>
    <message>
        <source>signal detected</source>
        <translation>ανιχνεύθηκε σήμα</translation>
    </message>
    <message>
        <source>Send email when signal detected</source>
        <translation>Αποστολή email όταν ανιχνευθεί σήμα</translation>
    </message>
    <message>
        <source>silence detected</source>
        <translation>ανιχνεύθηκε σιωπή</translation>
    </message>
    <message>
        <source>Send email when silence detected</source>
        <translation>Αποστολή email όταν ανιχνευθεί σιωπή</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>URL settings</source>
        <translation>Ρυθμίσεις URL</translation>
    </message>
    <message>
        <source>HTTP method</source>
        <translation>Μέθοδος HTTP</translation>
    </message>
    <message>
        <source>Open a URL when...</source>
        <translation>Άνοιγμα URL όταν...</translation>
    </message>
    <message>
        <source>Open URL when station connected</source>
        <translation>Άνοιγμα URL όταν συνδεθεί ο σταθμός</translation>
    </message>
    <message>
        <source>URL for station connected</source>
        <translation>URL για σύνδεση σταθμού</translation>
    </message>
    <message>
        <source> Test URL</source>
        <translation> Δοκιμή URL</translation>
    </message>
    <message>
        <source>Test URL for station connected</source>
        <translation>Δοκιμή URL για σύνδεση σταθμού</translation>
    </message>
    <message>
        <source>Open URL when station disconnected</source>
        <translation>Άνοιγμα URL όταν αποσυνδεθεί ο σταθμός</translation>
    </message>
    <message>
        <source>URL for station disconnected</source>
        <translation>URL για αποσύνδεση σταθμού</translation>
    </message>
    <message>
        <source>Test URL for station disconnected</source>
        <translation>Δοκιμή URL για αποσύνδεση σταθμού</translation>
    </message>
    <message>
        <source>Open URL when recording started</source>
        <translation>Άνοιγμα URL όταν ξεκινήσει η εγγραφή</translation>
    </message>
    <message>
        <source>URL for recording started</source>
        <translation>URL για έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Test URL for recording started</source>
        <translation>Δοκιμή URL για έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Open URL when recording stopped</source>
        <translation>Άνοιγμα URL όταν σταματήσει η εγγραφή</translation>
    </message>
    <message>
        <source>URL for recording stopped</source>
        <translation>URL για διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Test URL for recording stopped</source>
        <translation>Δοκιμή URL για διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Open URL when recording file split</source>
        <translation>Άνοιγμα URL όταν χωριστεί το αρχείο εγγραφής</translation>
    </message>
    <message>
        <source>URL for recording file split</source>
        <translation>URL για χωρισμό αρχείου εγγραφής</translation>
    </message>
    <message>
        <source>Test URL for recording file split</source>
        <translation>Δοκιμή URL για χωρισμό αρχείου εγγραφής</translation>
    </message>
    <message>
        <source>Open URL when song updated</source>
        <translation>Άνοιγμα URL όταν ενημερωθεί το τραγούδι</translation>
    </message>
    <message>
        <source>URL for song updated</source>
        <translation>URL για ενημέρωση τραγουδιού</translation>
    </message>
    <message>
        <source>Test URL for song updated</source>
        <translation>Δοκιμή URL για ενημέρωση τραγουδιού</translation>
    </message>
    <message>
        <source>Open URL when silence detected</source>
        <translation>Άνοιγμα URL όταν ανιχνευθεί σιωπή</translation>
    </message>
    <message>
        <source>URL for silence detected</source>
        <translation>URL για ανίχνευση σιωπής</translation>
    </message>
    <message>
        <source>Test URL for silence detected</source>
        <translation>Δοκιμή URL για ανίχνευση σιωπής</translation>
    </message>
    <message>
        <source>Open URL when signal detected</source>
        <translation>Άνοιγμα URL όταν ανιχνευθεί σήμα</translation>
    </message>
    <message>
        <source>URL for signal detected</source>
        <translation>URL για ανίχνευση σήματος</translation>
    </message>
    <message>
        <source>Test URL for signal detected</source>
        <translation>Δοκιμή URL για ανίχνευση σήματος</translation>
    </message>
    <message>
        <source>Open URL when %1 is enabled but no URL is set.
Please enter a valid URL or disable the feature.</source>
        <translation>Το «Άνοιγμα URL όταν %1» είναι ενεργό, αλλά δεν έχει οριστεί URL.
Εισαγάγετε ένα έγκυρο URL ή απενεργοποιήστε τη λειτουργία.</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>συνδέθηκε</translation>
    </message>
    <message>
        <source>disconnected</source>
        <translation>αποσυνδέθηκε</translation>
    </message>
    <message>
        <source>Missing URL</source>
        <translation>Λείπει το URL</translation>
    </message>
    <message>
        <source>Test URL</source>
        <translation>Δοκιμή URL</translation>
    </message>
    <message>
        <source>A test URL request is already in progress.
Please wait for it to complete before sending another request.</source>
        <translation>Ένα δοκιμαστικό αίτημα URL βρίσκεται ήδη σε εξέλιξη.
Περιμένετε να ολοκληρωθεί πριν στείλετε άλλο αίτημα.</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Δοκιμή...</translation>
    </message>
    <message>
        <source>Test URL request sent successfully.
</source>
        <translation>Το δοκιμαστικό αίτημα URL στάλθηκε με επιτυχία.
</translation>
    </message>
    <message>
        <source>Test URL request failed.

%1</source>
        <translation>Το δοκιμαστικό αίτημα URL απέτυχε.

%1</translation>
    </message>
    <message>
        <source>Missing Mail Server</source>
        <translation>Λείπει ο διακομιστής αλληλογραφίας</translation>
    </message>
    <message>
        <source>Please enter a Mail server address.</source>
        <translation>Εισαγάγετε τη διεύθυνση ενός διακομιστή αλληλογραφίας.</translation>
    </message>
    <message>
        <source>Missing From Address</source>
        <translation>Λείπει η διεύθυνση αποστολέα</translation>
    </message>
    <message>
        <source>Please enter a sender (From) email address.</source>
        <translation>Εισαγάγετε μια διεύθυνση email αποστολέα (Από).</translation>
    </message>
    <message>
        <source>Missing To Address</source>
        <translation>Λείπει η διεύθυνση παραλήπτη</translation>
    </message>
    <message>
        <source>Please enter a recipient (To) email address.</source>
        <translation>Εισαγάγετε μια διεύθυνση email παραλήπτη (Προς).</translation>
    </message>
    <message>
        <source>Invalid Port</source>
        <translation>Μη έγκυρη θύρα</translation>
    </message>
    <message>
        <source>Port must be between 1 and 65535.</source>
        <translation>Η θύρα πρέπει να είναι μεταξύ 1 και 65535.</translation>
    </message>
    <message>
        <source>Invalid email address</source>
        <translation>Μη έγκυρη διεύθυνση email</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Εισαγάγετε μια έγκυρη διεύθυνση email.</translation>
    </message>
    <message>
        <source>Send Test Mail</source>
        <translation>Αποστολή δοκιμαστικού email</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>Αποστολή...</translation>
    </message>
    <message>
        <source>Email sent</source>
        <translation>Το email στάλθηκε</translation>
    </message>
    <message>
        <source>Success!

Email sent successfully.</source>
        <translation>Επιτυχία!

Το email στάλθηκε με επιτυχία.</translation>
    </message>
    <message>
        <source>Email sending failed</source>
        <translation>Η αποστολή email απέτυχε</translation>
    </message>
    <message>
        <source>Failed!

Email sending failed:

%1</source>
        <translation>Αποτυχία!

Η αποστολή email απέτυχε:

%1</translation>
    </message>
</context>
<context>
    <name>OrvixSrtStreamer</name>
    <message>
        <source>the receiver holds this address back after wrong passwords from it</source>
        <translation>ο δέκτης αποκλείει προσωρινά αυτή τη διεύθυνση μετά από λανθασμένους κωδικούς πρόσβασης από αυτήν</translation>
    </message>
    <message>
        <source>the receiver is busy with other callers</source>
        <translation>ο δέκτης είναι απασχολημένος με άλλες συνδέσεις</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>The password file cannot be read, so no password can be accepted. Please check the permissions for:
%1</source>
        <translation>Το αρχείο κωδικού πρόσβασης δεν μπορεί να διαβαστεί, οπότε δεν μπορεί να γίνει δεκτός κανένας κωδικός. Ελέγξτε τα δικαιώματα για:
%1</translation>
    </message>
    <message>
        <source>Password Required</source>
        <translation>Απαιτείται κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>Εισαγάγετε κωδικό πρόσβασης:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Unlock settings:</source>
        <translation>Ξεκλείδωμα ρυθμίσεων:</translation>
    </message>
    <message>
        <source>This Time Only</source>
        <translation>Μόνο αυτή τη φορά</translation>
    </message>
    <message>
        <source>For 5 Minutes</source>
        <translation>Για 5 λεπτά</translation>
    </message>
    <message>
        <source>Until App Restart</source>
        <translation>Μέχρι την επανεκκίνηση</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Incorrect password. Please try again.</source>
        <translation>Λάθος κωδικός πρόσβασης. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Incorrect password.</source>
        <translation>Λάθος κωδικός πρόσβασης.</translation>
    </message>
</context>
<context>
    <name>PlayerSettingsPage</name>
    <message>
        <source>Audio Player Settings</source>
        <translation>Ρυθμίσεις αναπαραγωγέα ήχου</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Βιβλιοθήκη</translation>
    </message>
    <message>
        <source>Library folder:</source>
        <translation>Φάκελος βιβλιοθήκης:</translation>
    </message>
    <message>
        <source>Library folder path</source>
        <translation>Διαδρομή φακέλου βιβλιοθήκης</translation>
    </message>
    <message>
        <source>Default library folder</source>
        <translation>Προεπιλεγμένος φάκελος βιβλιοθήκης</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Αλλαγή...</translation>
    </message>
    <message>
        <source>Choose another library folder</source>
        <translation>Επιλογή άλλου φακέλου βιβλιοθήκης</translation>
    </message>
    <message>
        <source>Change library folder</source>
        <translation>Αλλαγή φακέλου βιβλιοθήκης</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Open library folder</source>
        <translation>Άνοιγμα φακέλου βιβλιοθήκης</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Επαναφορά προεπιλογής</translation>
    </message>
    <message>
        <source>Reset the library folder to the default location</source>
        <translation>Επαναφορά του φακέλου βιβλιοθήκης στην προεπιλεγμένη θέση</translation>
    </message>
    <message>
        <source>Clean Up...</source>
        <translation>Εκκαθάριση...</translation>
    </message>
    <message>
        <source>Delete the files ORVIX copied into the library folder that the library no longer uses. Other files in the folder are not touched.</source>
        <translation>Διαγραφή των αρχείων που αντέγραψε το ORVIX στον φάκελο της βιβλιοθήκης και δεν χρησιμοποιεί πλέον η βιβλιοθήκη. Τα άλλα αρχεία του φακέλου δεν αγγίζονται.</translation>
    </message>
    <message>
        <source>No library loaded</source>
        <translation>Δεν έχει φορτωθεί βιβλιοθήκη</translation>
    </message>
    <message>
        <source>Adding Files</source>
        <translation>Προσθήκη αρχείων</translation>
    </message>
    <message>
        <source>Copy added files into the library folder</source>
        <translation>Αντιγραφή των προστιθέμενων αρχείων στον φάκελο της βιβλιοθήκης</translation>
    </message>
    <message>
        <source>Play files from their original location</source>
        <translation>Αναπαραγωγή αρχείων από την αρχική τους θέση</translation>
    </message>
    <message>
        <source>Shows</source>
        <translation>Εκπομπές</translation>
    </message>
    <message>
        <source>Shows folder:</source>
        <translation>Φάκελος εκπομπών:</translation>
    </message>
    <message>
        <source>Shows folder path</source>
        <translation>Διαδρομή φακέλου εκπομπών</translation>
    </message>
    <message>
        <source>Choose another shows folder</source>
        <translation>Επιλογή άλλου φακέλου εκπομπών</translation>
    </message>
    <message>
        <source>Change shows folder</source>
        <translation>Αλλαγή φακέλου εκπομπών</translation>
    </message>
    <message>
        <source>Open shows folder</source>
        <translation>Άνοιγμα φακέλου εκπομπών</translation>
    </message>
    <message>
        <source>Reset the shows folder to the default location</source>
        <translation>Επαναφορά του φακέλου εκπομπών στην προεπιλεγμένη θέση</translation>
    </message>
    <message>
        <source>Reset shows folder to default</source>
        <translation>Επαναφορά φακέλου εκπομπών στην προεπιλογή</translation>
    </message>
    <message>
        <source>&quot;Load Show&quot; and &quot;Save Show As&quot; open in this folder. ORVIX Remote offers the shows that are saved in it.</source>
        <translation>Τα «Φόρτωση εκπομπής» και «Αποθήκευση εκπομπής ως» ανοίγουν σε αυτόν τον φάκελο. Το ORVIX Remote προσφέρει τις εκπομπές που είναι αποθηκευμένες σε αυτόν.</translation>
    </message>
    <message>
        <source>Loudness Normalization</source>
        <translation>Κανονικοποίηση ακουστότητας</translation>
    </message>
    <message>
        <source>Normalize playback loudness</source>
        <translation>Κανονικοποίηση ακουστότητας αναπαραγωγής</translation>
    </message>
    <message>
        <source>Play every track at a consistent perceived loudness</source>
        <translation>Αναπαραγωγή κάθε κομματιού με σταθερή αντιληπτή ακουστότητα</translation>
    </message>
    <message>
        <source>Target loudness</source>
        <translation>Ακουστότητα-στόχος</translation>
    </message>
    <message>
        <source> LUFS</source>
        <translation> LUFS</translation>
    </message>
    <message>
        <source>Target integrated loudness in LUFS</source>
        <translation>Ολοκληρωμένη ακουστότητα-στόχος σε LUFS</translation>
    </message>
    <message>
        <source>True-peak ceiling</source>
        <translation>Ανώτατο όριο true-peak</translation>
    </message>
    <message>
        <source> dBTP</source>
        <translation> dBTP</translation>
    </message>
    <message>
        <source>The boosted signal&apos;s true-peak level is never allowed to exceed this ceiling, so normalization never introduces clipping</source>
        <translation>Η στάθμη true-peak του ενισχυμένου σήματος δεν επιτρέπεται ποτέ να ξεπεράσει αυτό το όριο, ώστε η κανονικοποίηση να μην προκαλεί ποτέ ψαλιδισμό</translation>
    </message>
    <message>
        <source>Maximum boost</source>
        <translation>Μέγιστη ενίσχυση</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>Sanity cap on how much gain normalization may add to a very quiet track</source>
        <translation>Όριο ασφαλείας για το πόση ενίσχυση μπορεί να προσθέσει η κανονικοποίηση σε ένα πολύ ήσυχο κομμάτι</translation>
    </message>
    <message>
        <source>Progress of the ongoing bulk loudness analysis</source>
        <translation>Πρόοδος της τρέχουσας μαζικής ανάλυσης ακουστότητας</translation>
    </message>
    <message>
        <source>Loudness analysis progress</source>
        <translation>Πρόοδος ανάλυσης ακουστότητας</translation>
    </message>
    <message>
        <source>Analyze tracks now</source>
        <translation>Ανάλυση κομματιών τώρα</translation>
    </message>
    <message>
        <source>Measure every unmeasured track&apos;s loudness now</source>
        <translation>Μέτρηση τώρα της ακουστότητας κάθε κομματιού που δεν έχει μετρηθεί</translation>
    </message>
    <message>
        <source>0 of 0 tracks analyzed</source>
        <translation>Αναλύθηκαν 0 από 0 κομμάτια</translation>
    </message>
    <message>
        <source>Silence Skipping</source>
        <translation>Παράλειψη σιωπής</translation>
    </message>
    <message>
        <source>Start deck playback at Start cue point</source>
        <translation>Έναρξη αναπαραγωγής deck στο σημείο cue έναρξης</translation>
    </message>
    <message>
        <source>Enable to start deck playback at the automatically detected Start Cue Point</source>
        <translation>Ενεργοποιήστε για έναρξη της αναπαραγωγής deck στο αυτόματα ανιχνευμένο σημείο cue έναρξης</translation>
    </message>
    <message>
        <source>Stop deck playback at End cue point</source>
        <translation>Διακοπή αναπαραγωγής deck στο σημείο cue τέλους</translation>
    </message>
    <message>
        <source>Enable to stop deck playback at the automatically detected End Cue Point</source>
        <translation>Ενεργοποιήστε για διακοπή της αναπαραγωγής deck στο αυτόματα ανιχνευμένο σημείο cue τέλους</translation>
    </message>
    <message>
        <source>Start sound board pads at Start cue point</source>
        <translation>Έναρξη πλήκτρων πίνακα ήχων στο σημείο cue έναρξης</translation>
    </message>
    <message>
        <source>Enable to start the sound board pads at the automatically detected Start Cue Point. A pad cannot be played while its cue points are being detected.</source>
        <translation>Ενεργοποιήστε για έναρξη των πλήκτρων του πίνακα ήχων στο αυτόματα ανιχνευμένο σημείο cue έναρξης. Ένα πλήκτρο δεν μπορεί να παίξει όσο ανιχνεύονται τα σημεία cue του.</translation>
    </message>
    <message>
        <source>Stop sound board pads at End cue point</source>
        <translation>Διακοπή πλήκτρων πίνακα ήχων στο σημείο cue τέλους</translation>
    </message>
    <message>
        <source>Enable to stop the sound board pads at the automatically detected End Cue Point. A pad cannot be played while its cue points are being detected.</source>
        <translation>Ενεργοποιήστε για διακοπή των πλήκτρων του πίνακα ήχων στο αυτόματα ανιχνευμένο σημείο cue τέλους. Ένα πλήκτρο δεν μπορεί να παίξει όσο ανιχνεύονται τα σημεία cue του.</translation>
    </message>
    <message>
        <source>Detection threshold</source>
        <translation>Κατώφλι ανίχνευσης</translation>
    </message>
    <message>
        <source> dBFS</source>
        <translation> dBFS</translation>
    </message>
    <message>
        <source>Used for every track loaded from now on</source>
        <translation>Χρησιμοποιείται για κάθε κομμάτι που φορτώνεται από τώρα και στο εξής</translation>
    </message>
    <message>
        <source>Update Loaded Tracks</source>
        <translation>Ενημέρωση φορτωμένων κομματιών</translation>
    </message>
    <message>
        <source>Detect the Start and End cue points of the tracks on the decks and sound board pads again with this threshold</source>
        <translation>Νέα ανίχνευση των σημείων cue έναρξης και τέλους των κομματιών στα decks και στα πλήκτρα του πίνακα ήχων με αυτό το κατώφλι</translation>
    </message>
    <message>
        <source>Reset All Start / End Cue Points to Automatic</source>
        <translation>Επαναφορά όλων των σημείων cue έναρξης / τέλους σε αυτόματα</translation>
    </message>
    <message>
        <source>Let ORVIX detect the Start and End cue points of every track in the library again, including the ones you moved by hand</source>
        <translation>Το ORVIX να ανιχνεύσει ξανά τα σημεία cue έναρξης και τέλους κάθε κομματιού της βιβλιοθήκης, μαζί με όσα μετακινήσατε με το χέρι</translation>
    </message>
    <message>
        <source>Network Stream Metadata</source>
        <translation>Μεταδεδομένα ροών δικτύου</translation>
    </message>
    <message>
        <source>Legacy metadata encoding</source>
        <translation>Παλαιά κωδικοποίηση μεταδεδομένων</translation>
    </message>
    <message>
        <source>Encoding used to decode a network stream&apos;s metadata (e.g. the current song title) when it is not valid UTF-8</source>
        <translation>Κωδικοποίηση για την αποκωδικοποίηση των μεταδεδομένων μιας ροής δικτύου (π.χ. του τρέχοντος τίτλου τραγουδιού) όταν δεν είναι έγκυρο UTF-8</translation>
    </message>
    <message>
        <source>Most stations send stream titles as UTF-8 and are unaffected by this setting. It is only used as a fallback when a station&apos;s metadata is not valid UTF-8 - pick the encoding matching the station&apos;s language if you see garbled text (e.g. question marks) in the title.</source>
        <translation>Οι περισσότεροι σταθμοί στέλνουν τους τίτλους ροής ως UTF-8 και δεν επηρεάζονται από αυτή τη ρύθμιση. Χρησιμοποιείται μόνο ως εφεδρική λύση όταν τα μεταδεδομένα ενός σταθμού δεν είναι έγκυρο UTF-8 - επιλέξτε την κωδικοποίηση που ταιριάζει στη γλώσσα του σταθμού αν βλέπετε αλλοιωμένο κείμενο (π.χ. ερωτηματικά) στον τίτλο.</translation>
    </message>
    <message>
        <source>Western European (Windows-1252)</source>
        <translation>Δυτικοευρωπαϊκά (Windows-1252)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Κυριλλικά (Windows-1251)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Ελληνικά (Windows-1253)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Κεντροευρωπαϊκά (Windows-1250)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Τουρκικά (Windows-1254)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>Βαλτικά (Windows-1257)</translation>
    </message>
    <message>
        <source>Arabic (Windows-1256)</source>
        <translation>Αραβικά (Windows-1256)</translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation>Εβραϊκά (Windows-1255)</translation>
    </message>
    <message>
        <source>Thai (Windows-874)</source>
        <translation>Ταϊλανδικά (Windows-874)</translation>
    </message>
    <message>
        <source>Analyze Loudness</source>
        <translation>Ανάλυση ακουστότητας</translation>
    </message>
    <message>
        <source>All tracks are already analyzed.</source>
        <translation>Όλα τα κομμάτια έχουν ήδη αναλυθεί.</translation>
    </message>
    <message>
        <source>Reset All Start / End Cue Points</source>
        <translation>Επαναφορά όλων των σημείων cue έναρξης / τέλους</translation>
    </message>
    <message>
        <source>Your library is empty.</source>
        <translation>Η βιβλιοθήκη σας είναι κενή.</translation>
    </message>
    <message>
        <source>The Start and End cue points of every track in your library will be detected again the next time the track is loaded, with the current detection threshold. This includes the Start and End cue points you moved by hand, so those changes will be lost.

This cannot be undone. Continue?</source>
        <translation>Τα σημεία cue έναρξης και τέλους κάθε κομματιού της βιβλιοθήκης σας θα ανιχνευθούν ξανά την επόμενη φορά που θα φορτωθεί το κομμάτι, με το τρέχον κατώφλι ανίχνευσης. Αυτό περιλαμβάνει και τα σημεία cue έναρξης και τέλους που μετακινήσατε με το χέρι, οπότε αυτές οι αλλαγές θα χαθούν.

Αυτό δεν μπορεί να αναιρεθεί. Συνέχεια;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Added files stay where they are and are played from there, using no extra disk space. They must stay available, e.g. their drive must be connected. If files move, the audio library shows a notice where you can locate them. Tracks already in the library are not changed.</source>
        <translation>Τα προστιθέμενα αρχεία μένουν εκεί που είναι και παίζουν από εκεί, χωρίς να καταλαμβάνουν επιπλέον χώρο στον δίσκο. Πρέπει να παραμένουν διαθέσιμα, π.χ. ο δίσκος τους πρέπει να είναι συνδεδεμένος. Αν μετακινηθούν αρχεία, η βιβλιοθήκη ήχου εμφανίζει ειδοποίηση από όπου μπορείτε να τα εντοπίσετε. Τα κομμάτια που βρίσκονται ήδη στη βιβλιοθήκη δεν αλλάζουν.</translation>
    </message>
    <message>
        <source>Added files are copied into the library folder. Moving, renaming or deleting the original files does not affect the library, but the copies use additional disk space. Tracks already in the library are not changed.</source>
        <translation>Τα προστιθέμενα αρχεία αντιγράφονται στον φάκελο της βιβλιοθήκης. Η μετακίνηση, μετονομασία ή διαγραφή των αρχικών αρχείων δεν επηρεάζει τη βιβλιοθήκη, αλλά τα αντίγραφα καταλαμβάνουν επιπλέον χώρο στον δίσκο. Τα κομμάτια που βρίσκονται ήδη στη βιβλιοθήκη δεν αλλάζουν.</translation>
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
        <translation>Δεν έχει δημιουργηθεί ακόμη βιβλιοθήκη</translation>
    </message>
    <message>
        <source>ORVIX will switch to the library in:
%1</source>
        <translation>Το ORVIX θα μεταβεί στη βιβλιοθήκη στο:
%1</translation>
    </message>
    <message>
        <source>ORVIX will start a new, empty library in:
%1</source>
        <translation>Το ORVIX θα ξεκινήσει μια νέα, κενή βιβλιοθήκη στο:
%1</translation>
    </message>
    <message>
        <source>Your current library is not changed. To return to it, select its folder again:
%1</source>
        <translation>Η τρέχουσα βιβλιοθήκη σας δεν αλλάζει. Για να επιστρέψετε σε αυτήν, επιλέξτε ξανά τον φάκελό της:
%1</translation>
    </message>
    <message>
        <source>ORVIX will copy added files into:
%1</source>
        <translation>Το ORVIX θα αντιγράφει τα προστιθέμενα αρχεία στο:
%1</translation>
    </message>
    <message>
        <source>This instance keeps its library database in its instance folder:
%1
Only the folder of the copied files changes; files already copied stay in:
%2</source>
        <translation>Αυτή η παρουσία κρατά τη βάση δεδομένων της βιβλιοθήκης της στον φάκελο της παρουσίας:
%1
Αλλάζει μόνο ο φάκελος των αντιγραμμένων αρχείων· τα αρχεία που έχουν ήδη αντιγραφεί μένουν στο:
%2</translation>
    </message>
    <message>
        <source>The Show List and the Sound Board pads belong to the current library and will be emptied. Save your show first if you want to keep it.</source>
        <translation>Η λίστα εκπομπής και τα πλήκτρα του πίνακα ήχων ανήκουν στην τρέχουσα βιβλιοθήκη και θα αδειάσουν. Αποθηκεύστε πρώτα την εκπομπή σας αν θέλετε να την κρατήσετε.</translation>
    </message>
    <message>
        <source>Change Library Folder</source>
        <translation>Αλλαγή φακέλου βιβλιοθήκης</translation>
    </message>
    <message>
        <source>Select Library Folder</source>
        <translation>Επιλογή φακέλου βιβλιοθήκης</translation>
    </message>
    <message>
        <source>%1 already contains other files.

The library folder is ORVIX&apos;s own folder, it should not be your music collection. To play your music from where it is, select &quot;Play files from their original location&quot; and add it with Audio Library &gt; Add Folder... instead.

Use this folder as library folder anyway?</source>
        <translation>Το %1 περιέχει ήδη άλλα αρχεία.

Ο φάκελος βιβλιοθήκης είναι φάκελος του ίδιου του ORVIX και δεν πρέπει να είναι η συλλογή μουσικής σας. Για να παίζετε τη μουσική σας από εκεί που βρίσκεται, επιλέξτε «Αναπαραγωγή αρχείων από την αρχική τους θέση» και προσθέστε τη με Βιβλιοθήκη ήχου &gt; Προσθήκη φακέλου....

Να χρησιμοποιηθεί παρ&apos; όλα αυτά αυτός ο φάκελος ως φάκελος βιβλιοθήκης;</translation>
    </message>
    <message>
        <source>Clean Up Library Folder</source>
        <translation>Εκκαθάριση φακέλου βιβλιοθήκης</translation>
    </message>
    <message>
        <source>This will delete the files ORVIX copied into the library folder that the current library no longer uses. Other files in the folder are not touched.

If another ORVIX library uses the same library folder, nothing is deleted: its tracks may rely on these files.

Delete files?</source>
        <translation>Θα διαγραφούν τα αρχεία που αντέγραψε το ORVIX στον φάκελο της βιβλιοθήκης και δεν χρησιμοποιεί πλέον η τρέχουσα βιβλιοθήκη. Τα άλλα αρχεία του φακέλου δεν αγγίζονται.

Αν μια άλλη βιβλιοθήκη ORVIX χρησιμοποιεί τον ίδιο φάκελο βιβλιοθήκης, δεν διαγράφεται τίποτα: τα κομμάτια της ίσως βασίζονται σε αυτά τα αρχεία.

Διαγραφή αρχείων;</translation>
    </message>
    <message>
        <source>Could not open the library database.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα της βάσης δεδομένων της βιβλιοθήκης.</translation>
    </message>
    <message>
        <source>Cleanup failed.</source>
        <translation>Η εκκαθάριση απέτυχε.</translation>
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
            <numerusform>Αφαιρέθηκε %n ορφανό αρχείο, ελευθερώθηκαν %1.</numerusform>
            <numerusform>Αφαιρέθηκαν %n ορφανά αρχεία, ελευθερώθηκαν %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Select Shows Folder</source>
        <translation>Επιλογή φακέλου εκπομπών</translation>
    </message>
    <message>
        <source>Analyze Loudness Now?</source>
        <translation>Ανάλυση ακουστότητας τώρα;</translation>
    </message>
    <message>
        <source>Normalization needs each track&apos;s loudness measured first.
Analyze all tracks now, or measure them as they are loaded?</source>
        <translation>Η κανονικοποίηση απαιτεί πρώτα τη μέτρηση της ακουστότητας κάθε κομματιού.
Να αναλυθούν όλα τα κομμάτια τώρα ή να μετρώνται καθώς φορτώνονται;</translation>
    </message>
    <message>
        <source>Analyze Now</source>
        <translation>Ανάλυση τώρα</translation>
    </message>
    <message>
        <source>Measure When Loaded</source>
        <translation>Μέτρηση κατά τη φόρτωση</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n track(s) analyzed</source>
        <translation>
            <numerusform>Αναλύθηκαν %1 από %n κομμάτι</numerusform>
            <numerusform>Αναλύθηκαν %1 από %n κομμάτια</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s).</source>
        <translation>
            <numerusform>%n κομμάτι.</numerusform>
            <numerusform>%n κομμάτια.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them played from their original location.</source>
        <translation>
            <numerusform>Από αυτά, %n παίζει από την αρχική του θέση.</numerusform>
            <numerusform>Από αυτά, %n παίζουν από την αρχική τους θέση.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied files: %1</source>
        <translation>Αντιγραμμένα αρχεία: %1</translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message>
        <source>ORVIX Audio Player</source>
        <translation>ORVIX Αναπαραγωγέας ήχου</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Προβολή</translation>
    </message>
    <message>
        <source>Open Player Settings</source>
        <translation>Άνοιγμα ρυθμίσεων αναπαραγωγέα</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Show/hide the Main Control bar</source>
        <translation>Εμφάνιση/απόκρυψη της γραμμής κύριου ελέγχου</translation>
    </message>
    <message>
        <source>Show the Audio Mixer as a dock inside the Audio Player. Uncheck to use the mixer as a separate window.</source>
        <translation>Εμφάνιση του μίκτη ήχου ως προσαρτημένου πλαισίου μέσα στον αναπαραγωγέα ήχου. Καταργήστε την επιλογή για να χρησιμοποιείτε τον μίκτη ως ξεχωριστό παράθυρο.</translation>
    </message>
    <message>
        <source>[Unresolved]</source>
        <translation>[Μη επιλυμένο]</translation>
    </message>
    <message>
        <source>File not found: %1</source>
        <translation>Το αρχείο δεν βρέθηκε: %1</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot; to Show List.</source>
        <translation>Το «%1» προστέθηκε στη λίστα εκπομπής.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n track(s) to Show List.</source>
        <translation>
            <numerusform>Προστέθηκε %n κομμάτι στη λίστα εκπομπής.</numerusform>
            <numerusform>Προστέθηκαν %n κομμάτια στη λίστα εκπομπής.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n track(s) from Show List.</source>
        <translation>
            <numerusform>Αφαιρέθηκε %n κομμάτι από τη λίστα εκπομπής.</numerusform>
            <numerusform>Αφαιρέθηκαν %n κομμάτια από τη λίστα εκπομπής.</numerusform>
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
        <translation>Βιβλιοθήκη ήχου</translation>
    </message>
    <message>
        <source>Show List</source>
        <translation>Λίστα εκπομπής</translation>
    </message>
    <message>
        <source>Sound Board</source>
        <translation>Πίνακας ήχων</translation>
    </message>
    <message>
        <source>Main Control</source>
        <translation>Κύριος έλεγχος</translation>
    </message>
    <message>
        <source>Mixer</source>
        <translation>Μίκτης</translation>
    </message>
    <message>
        <source>Analyzing waveform for &quot;%1&quot; (%2) ...</source>
        <translation>Ανάλυση κυματομορφής για το «%1» (%2) ...</translation>
    </message>
    <message>
        <source>Waveform analysis for &quot;%1&quot; (%2) ... completed.</source>
        <translation>Ανάλυση κυματομορφής για το «%1» (%2) ... ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>Waveform analysis for &quot;%1&quot; (%2) ... failed.</source>
        <translation>Ανάλυση κυματομορφής για το «%1» (%2) ... απέτυχε.</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση των ρυθμίσεων.</translation>
    </message>
    <message>
        <source>Show List — %1</source>
        <translation>Λίστα εκπομπής — %1</translation>
    </message>
    <message>
        <source>Add Files...</source>
        <translation>Προσθήκη αρχείων...</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Προσθήκη φακέλου...</translation>
    </message>
    <message>
        <source>Add Playlist (M3U)...</source>
        <translation>Προσθήκη λίστας αναπαραγωγής (M3U)...</translation>
    </message>
    <message>
        <source>Add URL...</source>
        <translation>Προσθήκη URL...</translation>
    </message>
    <message>
        <source>Copy All Files into Library...</source>
        <translation>Αντιγραφή όλων των αρχείων στη βιβλιοθήκη...</translation>
    </message>
    <message>
        <source>Clear Library</source>
        <translation>Εκκαθάριση βιβλιοθήκης</translation>
    </message>
    <message>
        <source>Unsaved Show Changes</source>
        <translation>Μη αποθηκευμένες αλλαγές εκπομπής</translation>
    </message>
    <message>
        <source>The library folder has changed. The show &quot;%1&quot; has unsaved changes that will be cleared from the Show List. Do you want to save them?</source>
        <translation>Ο φάκελος της βιβλιοθήκης άλλαξε. Η εκπομπή «%1» έχει μη αποθηκευμένες αλλαγές που θα αφαιρεθούν από τη λίστα εκπομπής. Θέλετε να τις αποθηκεύσετε;</translation>
    </message>
    <message>
        <source>The unsaved Show List could not be kept: %1</source>
        <translation>Δεν ήταν δυνατή η διατήρηση της μη αποθηκευμένης λίστας εκπομπής: %1</translation>
    </message>
    <message>
        <source>The unsaved Show List was kept as %1.</source>
        <translation>Η μη αποθηκευμένη λίστα εκπομπής διατηρήθηκε ως %1.</translation>
    </message>
    <message>
        <source>The file is too large to be a show.</source>
        <translation>Το αρχείο είναι πολύ μεγάλο για να είναι εκπομπή.</translation>
    </message>
    <message>
        <source>The show could not be autosaved: %1</source>
        <translation>Δεν ήταν δυνατή η αυτόματη αποθήκευση της εκπομπής: %1</translation>
    </message>
    <message>
        <source>the autosave file could not be read and is kept as it is.</source>
        <translation>το αρχείο αυτόματης αποθήκευσης δεν ήταν δυνατό να διαβαστεί και διατηρείται ως έχει.</translation>
    </message>
    <message>
        <source>The autosaved show could not be read. It was kept as %1.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση της αυτόματα αποθηκευμένης εκπομπής. Διατηρήθηκε ως %1.</translation>
    </message>
    <message>
        <source>The autosaved show could not be read. It is left untouched.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση της αυτόματα αποθηκευμένης εκπομπής. Παραμένει ανέγγιχτη.</translation>
    </message>
    <message>
        <source>The show could not be loaded: %1</source>
        <translation>Δεν ήταν δυνατή η φόρτωση της εκπομπής: %1</translation>
    </message>
    <message numerus="yes">
        <source>Show list loaded: %n track(s).</source>
        <translation>
            <numerusform>Η λίστα εκπομπής φορτώθηκε: %n κομμάτι.</numerusform>
            <numerusform>Η λίστα εκπομπής φορτώθηκε: %n κομμάτια.</numerusform>
        </translation>
    </message>
    <message>
        <source>The show &quot;%1&quot; has unsaved changes. Do you want to save them?</source>
        <translation>Η εκπομπή «%1» έχει μη αποθηκευμένες αλλαγές. Θέλετε να τις αποθηκεύσετε;</translation>
    </message>
    <message>
        <source>The show could not be saved to %1: %2</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση της εκπομπής στο %1: %2</translation>
    </message>
    <message>
        <source>Show list saved to: %1</source>
        <translation>Η λίστα εκπομπής αποθηκεύτηκε στο: %1</translation>
    </message>
    <message>
        <source>Save Show List</source>
        <translation>Αποθήκευση λίστας εκπομπής</translation>
    </message>
    <message>
        <source>ORVIX Show Files (*.ovs)</source>
        <translation>Αρχεία εκπομπών ORVIX (*.ovs)</translation>
    </message>
    <message>
        <source>New show created.</source>
        <translation>Δημιουργήθηκε νέα εκπομπή.</translation>
    </message>
    <message>
        <source>Load Show List</source>
        <translation>Φόρτωση λίστας εκπομπής</translation>
    </message>
    <message>
        <source>ORVIX Show Files (*.ovs *.orvixshow)</source>
        <translation>Αρχεία εκπομπών ORVIX (*.ovs *.orvixshow)</translation>
    </message>
    <message>
        <source>The show could not be loaded:
%1</source>
        <translation>Δεν ήταν δυνατή η φόρτωση της εκπομπής:
%1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Χωρίς τίτλο</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ρυθμίσεις</translation>
    </message>
    <message>
        <source>&amp;Lock Layout</source>
        <translation>&amp;Κλείδωμα διάταξης</translation>
    </message>
    <message>
        <source>&amp;Reset Layout</source>
        <translation>Επαναφορά &amp;διάταξης</translation>
    </message>
    <message>
        <source>&amp;Player settings</source>
        <translation>&amp;Ρυθμίσεις αναπαραγωγέα</translation>
    </message>
    <message>
        <source>Show Main &amp;Control</source>
        <translation>&amp;Εμφάνιση κύριου ελέγχου</translation>
    </message>
    <message>
        <source>Show &amp;Mixer</source>
        <translation>Εμφάνιση &amp;μίκτη</translation>
    </message>
</context>
<context>
    <name>PortFallback</name>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση των ρυθμίσεων.</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Επιλογή όλων</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Βήμα πάνω</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>Βήμα &amp;κάτω</translation>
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
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Αποκόλληση</translation>
    </message>
    <message>
        <source>Closes the dock widget</source>
        <translation>Κλείνει το πλαίσιο</translation>
    </message>
    <message>
        <source>Undocks and re-attaches the dock widget</source>
        <translation>Αποκολλά και επανασυνδέει το πλαίσιο</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Αναίρεση</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Ακύρωση α&amp;ναίρεσης</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Απο&amp;κοπή</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Αντι&amp;γραφή</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Επικόλληση</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Επιλογή όλων</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Εμφάνιση λεπτομερειών...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Απόκρυψη λεπτομερειών...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Απόρριψη αλλαγών</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Αποθήκευση &amp;&amp; κλείσιμο</translation>
    </message>
    <message>
        <source>Do you want to save your changes before closing?</source>
        <translation>Θέλετε να αποθηκεύσετε τις αλλαγές σας πριν από το κλείσιμο;</translation>
    </message>
    <message>
        <source>Could not resolve directory for storing debug files.</source>
        <translation>Δεν ήταν δυνατός ο προσδιορισμός του καταλόγου αποθήκευσης αρχείων αποσφαλμάτωσης.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Ορισμός κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Current password:</source>
        <translation>Τρέχων κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Τρέχων κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Νέος κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Νέος κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Επιβεβαίωση κωδικού πρόσβασης:</translation>
    </message>
    <message>
        <source>Confirm password</source>
        <translation>Επιβεβαίωση κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Current password is incorrect.</source>
        <translation>Ο τρέχων κωδικός πρόσβασης είναι λάθος.</translation>
    </message>
    <message>
        <source>Password cannot be empty.</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να είναι κενός.</translation>
    </message>
    <message>
        <source>Passwords do not match.</source>
        <translation>Οι κωδικοί πρόσβασης δεν ταιριάζουν.</translation>
    </message>
    <message>
        <source>This VST3 plugin is 32-bit. Please use a 64-bit version.</source>
        <translation>Αυτό το πρόσθετο VST3 είναι 32-bit. Χρησιμοποιήστε έκδοση 64-bit.</translation>
    </message>
    <message>
        <source>This VST3 plugin is ARM64-bit. Please use a x86_64-bit version.</source>
        <translation>Αυτό το πρόσθετο VST3 είναι για ARM64. Χρησιμοποιήστε έκδοση x86_64.</translation>
    </message>
    <message>
        <source>Unknown plugin architecture (machine type: 0x%1).</source>
        <translation>Άγνωστη αρχιτεκτονική πρόσθετου (τύπος μηχανής: 0x%1).</translation>
    </message>
    <message>
        <source>This VST3 plugin is 32-bit only. Please use a 64-bit version.</source>
        <translation>Αυτό το πρόσθετο VST3 υπάρχει μόνο σε 32-bit. Χρησιμοποιήστε έκδοση 64-bit.</translation>
    </message>
    <message>
        <source>No valid plugin binary found in the VST3 bundle.</source>
        <translation>Δεν βρέθηκε έγκυρο εκτελέσιμο πρόσθετου στο πακέτο VST3.</translation>
    </message>
    <message>
        <source>Cannot open plugin file for validation.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του αρχείου πρόσθετου για έλεγχο.</translation>
    </message>
    <message>
        <source>Invalid plugin file format (too small).</source>
        <translation>Μη έγκυρη μορφή αρχείου πρόσθετου (πολύ μικρό).</translation>
    </message>
    <message>
        <source>Invalid plugin file format (not a valid Windows executable).</source>
        <translation>Μη έγκυρη μορφή αρχείου πρόσθετου (δεν είναι έγκυρο εκτελέσιμο Windows).</translation>
    </message>
    <message>
        <source>Invalid plugin file format (cannot read PE header).</source>
        <translation>Μη έγκυρη μορφή αρχείου πρόσθετου (δεν διαβάζεται η κεφαλίδα PE).</translation>
    </message>
    <message>
        <source>Invalid plugin file format (PE header too small).</source>
        <translation>Μη έγκυρη μορφή αρχείου πρόσθετου (πολύ μικρή κεφαλίδα PE).</translation>
    </message>
    <message>
        <source>Invalid plugin file format (invalid PE signature).</source>
        <translation>Μη έγκυρη μορφή αρχείου πρόσθετου (μη έγκυρη υπογραφή PE).</translation>
    </message>
    <message>
        <source>The plugin binary &quot;%1&quot; is not a regular file (a pipe or a device, for example) and is not opened.</source>
        <translation>Το εκτελέσιμο πρόσθετου «%1» δεν είναι κανονικό αρχείο (π.χ. σωλήνωση ή συσκευή) και δεν ανοίγεται.</translation>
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
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Αποθήκευση όλων</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ναι</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ναι σε ό&amp;λα</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>Ό&amp;χι</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Όχι σε όλ&amp;α</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Ματαίωση</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Παράβλεψη</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Απόρριψη</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Επαναφορά προεπιλογών</translation>
    </message>
</context>
<context>
    <name>QTabBar</name>
    <message>
        <source>Scroll Left</source>
        <translation>Κύλιση αριστερά</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Κύλιση δεξιά</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Αναίρεση</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Ακύρωση α&amp;ναίρεσης</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Απο&amp;κοπή</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Αντι&amp;γραφή</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Επικόλληση</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Αντιγραφή θέσης συν&amp;δέσμου</translation>
    </message>
</context>
<context>
    <name>QrCodeWidget</name>
    <message>
        <source>QR code</source>
        <translation>Κωδικός QR</translation>
    </message>
    <message>
        <source>Scan it with the camera of your mobile device.</source>
        <translation>Σαρώστε τον με την κάμερα της φορητής συσκευής σας.</translation>
    </message>
</context>
<context>
    <name>RecordSettingsPage</name>
    <message>
        <source>Record Settings</source>
        <translation>Ρυθμίσεις εγγραφής</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Κωδικοποιητής</translation>
    </message>
    <message>
        <source>Select encoder</source>
        <translation>Επιλογή κωδικοποιητή</translation>
    </message>
    <message>
        <source>Recording encoder</source>
        <translation>Κωδικοποιητής εγγραφής</translation>
    </message>
    <message>
        <source>Select Encoder</source>
        <translation>Επιλογή κωδικοποιητή</translation>
    </message>
    <message>
        <source>Edit selected encoder</source>
        <translation>Επεξεργασία επιλεγμένου κωδικοποιητή</translation>
    </message>
    <message>
        <source>Edit the selected encoder</source>
        <translation>Επεξεργασία του επιλεγμένου κωδικοποιητή</translation>
    </message>
    <message>
        <source>Recordings folder</source>
        <translation>Φάκελος εγγραφών</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Επιλογή</translation>
    </message>
    <message>
        <source>Choose recordings folder</source>
        <translation>Επιλογή φακέλου εγγραφών</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Όνομα αρχείου</translation>
    </message>
    <message>
        <source>Save as m4a</source>
        <translation>Αποθήκευση ως m4a</translation>
    </message>
    <message>
        <source>When enabled, AAC recordings are muxed into an M4A (MP4) container instead of a raw .aac file.</source>
        <translation>Όταν είναι ενεργό, οι εγγραφές AAC πακετάρονται σε περιέκτη M4A (MP4) αντί για ακατέργαστο αρχείο .aac.</translation>
    </message>
    <message>
        <source>Preview: </source>
        <translation>Προεπισκόπηση: </translation>
    </message>
    <message>
        <source>File split interval</source>
        <translation>Διάστημα χωρισμού αρχείου</translation>
    </message>
    <message>
        <source> min</source>
        <translation> λεπ.</translation>
    </message>
    <message>
        <source>Split now</source>
        <translation>Χωρισμός τώρα</translation>
    </message>
    <message>
        <source>Sync file split to full hour</source>
        <translation>Συγχρονισμός χωρισμού αρχείου με την ακέραιη ώρα</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Εγγραφή</translation>
    </message>
    <message>
        <source>Overwrite existing files</source>
        <translation>Αντικατάσταση υπαρχόντων αρχείων</translation>
    </message>
    <message>
        <source>Automatically start recording on app launch</source>
        <translation>Αυτόματη έναρξη εγγραφής κατά την εκκίνηση της εφαρμογής</translation>
    </message>
    <message>
        <source>Automatically start recording when connecting</source>
        <translation>Αυτόματη έναρξη εγγραφής κατά τη σύνδεση</translation>
    </message>
    <message>
        <source>Automatically start recording when connected</source>
        <translation>Αυτόματη έναρξη εγγραφής μόλις συνδεθεί</translation>
    </message>
    <message>
        <source>Automatically stop recording when disconnected</source>
        <translation>Αυτόματη διακοπή εγγραφής μόλις αποσυνδεθεί</translation>
    </message>
    <message>
        <source>Start recording when a signal is detected</source>
        <translation>Έναρξη εγγραφής όταν ανιχνευθεί σήμα</translation>
    </message>
    <message>
        <source>Stop recording when silence is detected</source>
        <translation>Διακοπή εγγραφής όταν ανιχνευθεί σιωπή</translation>
    </message>
    <message>
        <source>Ask before stopping recording with the keyboard shortcut</source>
        <translation>Ερώτηση πριν από τη διακοπή εγγραφής με τη συντόμευση πληκτρολογίου</translation>
    </message>
    <message>
        <source>When enabled, the stop recording keyboard shortcut asks for confirmation before stopping.</source>
        <translation>Όταν είναι ενεργό, η συντόμευση διακοπής εγγραφής ζητά επιβεβαίωση πριν από τη διακοπή.</translation>
    </message>
    <message>
        <source>File Management</source>
        <translation>Διαχείριση αρχείων</translation>
    </message>
    <message>
        <source>Automatically delete recordings older than</source>
        <translation>Αυτόματη διαγραφή εγγραφών παλαιότερων από</translation>
    </message>
    <message>
        <source>Maximum recording age in days</source>
        <translation>Μέγιστη ηλικία εγγραφών σε ημέρες</translation>
    </message>
    <message>
        <source> days</source>
        <translation> ημέρες</translation>
    </message>
    <message>
        <source>Clean up now</source>
        <translation>Εκκαθάριση τώρα</translation>
    </message>
    <message>
        <source>Missing Record Folder</source>
        <translation>Λείπει ο φάκελος εγγραφών</translation>
    </message>
    <message>
        <source>No record folder is set.</source>
        <translation>Δεν έχει οριστεί φάκελος εγγραφών.</translation>
    </message>
    <message>
        <source>Missing Record File Name</source>
        <translation>Λείπει το όνομα αρχείου εγγραφής</translation>
    </message>
    <message>
        <source>No record file name is set.</source>
        <translation>Δεν έχει οριστεί όνομα αρχείου εγγραφής.</translation>
    </message>
    <message>
        <source>Ask before stopping recording with %1</source>
        <translation>Ερώτηση πριν από τη διακοπή εγγραφής με %1</translation>
    </message>
    <message>
        <source>The recording encoder &quot;%1&quot; does not exist any more. Please choose an encoder.</source>
        <translation>Ο κωδικοποιητής εγγραφής «%1» δεν υπάρχει πια. Επιλέξτε κωδικοποιητή.</translation>
    </message>
    <message>
        <source>Select Record Folder</source>
        <translation>Επιλογή φακέλου εγγραφών</translation>
    </message>
</context>
<context>
    <name>RecordingService</name>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Failed to setup encoder %1 for recording.</source>
        <translation>Αποτυχία ρύθμισης του κωδικοποιητή %1 για εγγραφή.</translation>
    </message>
    <message>
        <source>Failed to initialize encoder %1 for recording.</source>
        <translation>Αποτυχία προετοιμασίας του κωδικοποιητή %1 για εγγραφή.</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Εγγραφή</translation>
    </message>
    <message>
        <source>The recording could not be written to the folder %1.

ORVIX records to %2 instead.</source>
        <translation>Η εγγραφή δεν ήταν δυνατό να γραφτεί στον φάκελο %1.

Το ORVIX εγγράφει αντί γι&apos; αυτό στο %2.</translation>
    </message>
    <message>
        <source>Recording could not be started
Reason:
%1</source>
        <translation>Δεν ήταν δυνατή η έναρξη της εγγραφής
Αιτία:
%1</translation>
    </message>
    <message>
        <source>Not recording</source>
        <translation>Δεν γίνεται εγγραφή</translation>
    </message>
    <message>
        <source>Writing the recording failed: %1</source>
        <translation>Η εγγραφή του αρχείου απέτυχε: %1</translation>
    </message>
    <message>
        <source>Writing the recording to %1 failed.

%2</source>
        <translation>Η εγγραφή στο %1 απέτυχε.

%2</translation>
    </message>
    <message>
        <source>Recording scheduled</source>
        <translation>Προγραμματισμένη εγγραφή</translation>
    </message>
    <message>
        <source>Recording started</source>
        <translation>Η εγγραφή ξεκίνησε</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Η εγγραφή σταμάτησε</translation>
    </message>
    <message>
        <source>Recording Status</source>
        <translation>Κατάσταση εγγραφής</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Προγραμματισμένο</translation>
    </message>
    <message>
        <source>Recording to:</source>
        <translation>Εγγραφή σε:</translation>
    </message>
    <message>
        <source>Recording Data</source>
        <translation>Δεδομένα εγγραφής</translation>
    </message>
    <message>
        <source>Recording Time</source>
        <translation>Χρόνος εγγραφής</translation>
    </message>
    <message>
        <source>Recordings Clean Up</source>
        <translation>Εκκαθάριση εγγραφών</translation>
    </message>
    <message>
        <source>Recording folder is not set. Nothing to clean up.</source>
        <translation>Ο φάκελος ηχογραφήσεων δεν έχει οριστεί. Δεν υπάρχει τίποτα για καθαρισμό.</translation>
    </message>
    <message>
        <source>Recording folder %1 does not exist. Nothing to clean up.</source>
        <translation>Ο φάκελος ηχογραφήσεων %1 δεν υπάρχει. Δεν υπάρχει τίποτα για καθαρισμό.</translation>
    </message>
    <message numerus="yes">
        <source>No recordings older than %n day(s) found.</source>
        <translation>
            <numerusform>Δεν βρέθηκαν ηχογραφήσεις παλαιότερες από %n ημέρα.</numerusform>
            <numerusform>Δεν βρέθηκαν ηχογραφήσεις παλαιότερες από %n ημέρες.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n recording(s) to the trash.</source>
        <translation>
            <numerusform>Μετακινήθηκε %n ηχογράφηση στον κάδο.</numerusform>
            <numerusform>Μετακινήθηκαν %n ηχογραφήσεις στον κάδο.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n recording(s) to the trash.</source>
        <translation>
            <numerusform>Αποτυχία μετακίνησης %n ηχογράφησης στον κάδο.</numerusform>
            <numerusform>Αποτυχία μετακίνησης %n ηχογραφήσεων στον κάδο.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n recording(s).</source>
        <translation>
            <numerusform>Αποτυχία μετακίνησης %n ηχογράφησης.</numerusform>
            <numerusform>Αποτυχία μετακίνησης %n ηχογραφήσεων.</numerusform>
        </translation>
    </message>
    <message>
        <source>The recording is losing audio: writing it to %1 failed.

%2

It goes on by itself as soon as there is room again.</source>
        <translation>Η εγγραφή χάνει ήχο: η εγγραφή στο %1 απέτυχε.

%2

Συνεχίζεται από μόνη της μόλις υπάρξει ξανά χώρος.</translation>
    </message>
    <message>
        <source>The recording is losing audio: its file %1 could not be opened.

%2

ORVIX tries again every few seconds and goes on by itself.</source>
        <translation>Η εγγραφή χάνει ήχο: δεν ήταν δυνατό να ανοίξει το αρχείο της %1.

%2

Το ORVIX δοκιμάζει ξανά κάθε λίγα δευτερόλεπτα και συνεχίζει από μόνο του.</translation>
    </message>
    <message>
        <source>The recording file %1 was removed from its folder.

The recording goes on in a new file there.</source>
        <translation>Το αρχείο εγγραφής %1 αφαιρέθηκε από τον φάκελό του.

Η εγγραφή συνεχίζεται εκεί σε νέο αρχείο.</translation>
    </message>
</context>
<context>
    <name>RtmpStreamer</name>
    <message>
        <source>The video size %1 x %2 is not supported: width and height must be even and from %3 to %4.</source>
        <translation>Το μέγεθος βίντεο %1 x %2 δεν υποστηρίζεται: πλάτος και ύψος πρέπει να είναι άρτιοι αριθμοί από %3 έως %4.</translation>
    </message>
    <message>
        <source>Could not allocate the FLV output context.</source>
        <translation>Δεν ήταν δυνατή η δημιουργία του πλαισίου εξόδου FLV.</translation>
    </message>
    <message>
        <source>No H.264 video encoder (%1) is available in this build.</source>
        <translation>Δεν υπάρχει διαθέσιμος κωδικοποιητής βίντεο H.264 (%1) σε αυτή την έκδοση.</translation>
    </message>
    <message>
        <source>Could not create the video stream.</source>
        <translation>Δεν ήταν δυνατή η δημιουργία της ροής βίντεο.</translation>
    </message>
    <message>
        <source>Could not open the %1 video encoder (%2).</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του κωδικοποιητή βίντεο %1 (%2).</translation>
    </message>
    <message>
        <source>Could not create the audio stream.</source>
        <translation>Δεν ήταν δυνατή η δημιουργία της ροής ήχου.</translation>
    </message>
    <message>
        <source>The aac_adtstoasc bitstream filter is not available in this build.</source>
        <translation>Το φίλτρο bitstream aac_adtstoasc δεν είναι διαθέσιμο σε αυτή την έκδοση.</translation>
    </message>
    <message>
        <source>Could not start the aac_adtstoasc bitstream filter (%1).</source>
        <translation>Δεν ήταν δυνατή η εκκίνηση του φίλτρου bitstream aac_adtstoasc (%1).</translation>
    </message>
    <message>
        <source>Could not reach the server (connection refused, timed out, or host/port unreachable).</source>
        <translation>Ο διακομιστής δεν ήταν προσβάσιμος (άρνηση σύνδεσης, λήξη χρόνου ή μη προσβάσιμος κεντρικός υπολογιστής/θύρα).</translation>
    </message>
    <message>
        <source>The server rejected the connection: the stream key (or password) appears to be wrong.</source>
        <translation>Ο διακομιστής απέρριψε τη σύνδεση: το κλειδί ροής (ή ο κωδικός πρόσβασης) φαίνεται λάθος.</translation>
    </message>
    <message>
        <source>The server rejected the connection: this stream key is already being used by another active stream.</source>
        <translation>Ο διακομιστής απέρριψε τη σύνδεση: αυτό το κλειδί ροής χρησιμοποιείται ήδη από άλλη ενεργή ροή.</translation>
    </message>
    <message>
        <source>The server rejected the connection. If this server does not support RTMPS (TLS), try the plain rtmp:// address/port instead.</source>
        <translation>Ο διακομιστής απέρριψε τη σύνδεση. Αν αυτός ο διακομιστής δεν υποστηρίζει RTMPS (TLS), δοκιμάστε την απλή διεύθυνση/θύρα rtmp://.</translation>
    </message>
    <message>
        <source>The server rejected the connection for an unspecified reason. Double-check the server URL and stream key.</source>
        <translation>Ο διακομιστής απέρριψε τη σύνδεση για απροσδιόριστο λόγο. Ελέγξτε ξανά το URL διακομιστή και το κλειδί ροής.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was rejected (%1). Check Settings &gt; Security.</source>
        <translation>Το πιστοποιητικό του διακομιστή απορρίφθηκε (%1). Ελέγξτε Ρυθμίσεις &gt; Ασφάλεια.</translation>
    </message>
    <message>
        <source>Server message: %1</source>
        <translation>Μήνυμα διακομιστή: %1</translation>
    </message>
    <message>
        <source>the list of trusted certificates could not be written (%1)</source>
        <translation>η λίστα αξιόπιστων πιστοποιητικών δεν ήταν δυνατό να γραφτεί (%1)</translation>
    </message>
    <message>
        <source>no AAC configuration arrived; the station must use the AAC encoder</source>
        <translation>δεν ελήφθη ρύθμιση AAC· ο σταθμός πρέπει να χρησιμοποιεί τον κωδικοποιητή AAC</translation>
    </message>
    <message>
        <source>the %1 encoder gave no parameter sets</source>
        <translation>ο κωδικοποιητής %1 δεν έδωσε σύνολα παραμέτρων</translation>
    </message>
    <message>
        <source>No FLV header after %1 s of media: %2.</source>
        <translation>Καμία κεφαλίδα FLV μετά από %1 s πολυμέσων: %2.</translation>
    </message>
    <message numerus="yes">
        <source>The station&apos;s audio (%1 Hz, %n channel(s)) cannot be sent over RTMP.</source>
        <translation>
            <numerusform>Ο ήχος του σταθμού (%1 Hz, %n κανάλι) δεν μπορεί να σταλεί μέσω RTMP.</numerusform>
            <numerusform>Ο ήχος του σταθμού (%1 Hz, %n κανάλια) δεν μπορεί να σταλεί μέσω RTMP.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SchedulerService</name>
    <message>
        <source>Scheduled for: </source>
        <translation>Προγραμματισμένο για: </translation>
    </message>
</context>
<context>
    <name>SchedulerWindow</name>
    <message>
        <source>ORVIX Scheduler Manager</source>
        <translation>ORVIX Διαχείριση χρονοπρογραμματισμού</translation>
    </message>
    <message>
        <source>Scheduler List</source>
        <translation>Λίστα χρονοπρογραμματισμών</translation>
    </message>
    <message>
        <source>Sort by name (A-Z)</source>
        <translation>Ταξινόμηση κατά όνομα (Α-Ω)</translation>
    </message>
    <message>
        <source>Sort schedulers by name (A-Z)</source>
        <translation>Ταξινόμηση χρονοπρογραμματισμών κατά όνομα (Α-Ω)</translation>
    </message>
    <message>
        <source>Sort by name (Z-A)</source>
        <translation>Ταξινόμηση κατά όνομα (Ω-Α)</translation>
    </message>
    <message>
        <source>Sort schedulers by name (Z-A)</source>
        <translation>Ταξινόμηση χρονοπρογραμματισμών κατά όνομα (Ω-Α)</translation>
    </message>
    <message>
        <source>Schedulers</source>
        <translation>Χρονοπρογραμματισμοί</translation>
    </message>
    <message>
        <source>Add new Scheduler</source>
        <translation>Προσθήκη νέου χρονοπρογραμματισμού</translation>
    </message>
    <message>
        <source>Add scheduler</source>
        <translation>Προσθήκη χρονοπρογραμματισμού</translation>
    </message>
    <message>
        <source>Duplicate Scheduler</source>
        <translation>Αντιγραφή χρονοπρογραμματισμού</translation>
    </message>
    <message>
        <source>Duplicate scheduler</source>
        <translation>Αντιγραφή χρονοπρογραμματισμού</translation>
    </message>
    <message>
        <source>Delete selected Scheduler</source>
        <translation>Διαγραφή επιλεγμένου χρονοπρογραμματισμού</translation>
    </message>
    <message>
        <source>Delete scheduler</source>
        <translation>Διαγραφή χρονοπρογραμματισμού</translation>
    </message>
    <message>
        <source>Scheduler Name</source>
        <translation>Όνομα χρονοπρογραμματισμού</translation>
    </message>
    <message>
        <source>Enable scheduler</source>
        <translation>Ενεργοποίηση χρονοπρογραμματισμού</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Διάστημα</translation>
    </message>
    <message>
        <source>Start streaming</source>
        <translation>Έναρξη μετάδοσης</translation>
    </message>
    <message>
        <source>Stop streaming</source>
        <translation>Διακοπή μετάδοσης</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Start show</source>
        <translation>Έναρξη εκπομπής</translation>
    </message>
    <message>
        <source>Stop show</source>
        <translation>Διακοπή εκπομπής</translation>
    </message>
    <message>
        <source>Start/Stop streaming</source>
        <translation>Έναρξη/διακοπή μετάδοσης</translation>
    </message>
    <message>
        <source>Start/Stop recording</source>
        <translation>Έναρξη/διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Start/Stop show</source>
        <translation>Έναρξη/διακοπή εκπομπής</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Καθημερινά</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Εβδομαδιαία</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Μηνιαία</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Μία φορά</translation>
    </message>
    <message>
        <source>Day of Week</source>
        <translation>Ημέρα εβδομάδας</translation>
    </message>
    <message>
        <source>Day of Month</source>
        <translation>Ημέρα μήνα</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Δευτέρα</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Τρίτη</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Τετάρτη</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Πέμπτη</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Παρασκευή</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Σάββατο</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Κυριακή</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ημερομηνία</translation>
    </message>
    <message>
        <source>h:mm:ss AP</source>
        <translation>HH:mm:ss</translation>
    </message>
    <message>
        <source>M/d/yy</source>
        <translation>d/M/yy</translation>
    </message>
    <message>
        <source>Stop time</source>
        <translation>Ώρα διακοπής</translation>
    </message>
    <message>
        <source>Stop will happen on the next day</source>
        <translation>Η διακοπή θα γίνει την επόμενη ημέρα</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Εκπομπή</translation>
    </message>
    <message>
        <source>Play currently loaded show</source>
        <translation>Αναπαραγωγή της εκπομπής που είναι φορτωμένη</translation>
    </message>
    <message>
        <source>Play specific show file</source>
        <translation>Αναπαραγωγή συγκεκριμένου αρχείου εκπομπής</translation>
    </message>
    <message>
        <source>Show file path</source>
        <translation>Διαδρομή αρχείου εκπομπής</translation>
    </message>
    <message>
        <source>Browse for a show file</source>
        <translation>Αναζήτηση αρχείου εκπομπής</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>Stream Control</source>
        <translation>Έλεγχος ροής</translation>
    </message>
    <message>
        <source>Start streaming on the selected stations</source>
        <translation>Έναρξη μετάδοσης στους επιλεγμένους σταθμούς</translation>
    </message>
    <message>
        <source>Stop streaming on the selected stations</source>
        <translation>Διακοπή μετάδοσης στους επιλεγμένους σταθμούς</translation>
    </message>
    <message>
        <source>Activate for all stations</source>
        <translation>Ενεργοποίηση για όλους τους σταθμούς</translation>
    </message>
    <message>
        <source>Activate for selected stations</source>
        <translation>Ενεργοποίηση για επιλεγμένους σταθμούς</translation>
    </message>
    <message>
        <source>Stations controlled by this scheduler</source>
        <translation>Σταθμοί που ελέγχονται από αυτόν τον χρονοπρογραμματισμό</translation>
    </message>
    <message>
        <source>Select all stations</source>
        <translation>Επιλογή όλων των σταθμών</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <source>Deselect all stations</source>
        <translation>Αποεπιλογή όλων των σταθμών</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Αποεπιλογή όλων</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Αποθήκευση &amp;&amp; κλείσιμο</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>At least one Scheduler is required.</source>
        <translation>Απαιτείται τουλάχιστον ένας χρονοπρογραμματισμός.</translation>
    </message>
    <message>
        <source>%1 deleted. Selected: %2</source>
        <translation>Διαγράφηκε: %1. Επιλεγμένο: %2</translation>
    </message>
    <message>
        <source>Scheduler name cannot be empty.</source>
        <translation>Το όνομα του χρονοπρογραμματισμού δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Scheduler name %1 already exists.</source>
        <translation>Το όνομα χρονοπρογραμματισμού %1 υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>The schedules could not be written to the settings file.
%1</source>
        <translation>Τα χρονοπρογράμματα δεν ήταν δυνατό να γραφτούν στο αρχείο ρυθμίσεων.
%1</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Ώρα έναρξης</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Start time and stop time cannot be the same for scheduler %1.</source>
        <translation>Η ώρα έναρξης και η ώρα διακοπής δεν μπορούν να είναι ίδιες για τον χρονοπρογραμματισμό %1.</translation>
    </message>
    <message>
        <source>No stations selected for scheduler %1. The scheduler will not be executed.</source>
        <translation>Δεν έχουν επιλεγεί σταθμοί για τον χρονοπρογραμματισμό %1. Ο χρονοπρογραμματισμός δεν θα εκτελεστεί.</translation>
    </message>
    <message>
        <source>No show file selected for scheduler %1. The currently loaded show will be played instead.</source>
        <translation>Δεν έχει επιλεγεί αρχείο εκπομπής για τον χρονοπρογραμματισμό %1. Θα παίξει η εκπομπή που είναι φορτωμένη.</translation>
    </message>
    <message>
        <source>Show file for scheduler %1 does not exist:
%2</source>
        <translation>Το αρχείο εκπομπής για τον χρονοπρογραμματισμό %1 δεν υπάρχει:
%2</translation>
    </message>
    <message>
        <source>Select Show File</source>
        <translation>Επιλογή αρχείου εκπομπής</translation>
    </message>
    <message>
        <source>ORVIX Show Files (*.ovs *.orvixshow)</source>
        <translation>Αρχεία εκπομπών ORVIX (*.ovs *.orvixshow)</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Station %1 is disabled. Therefore it cannot be added to the scheduler.</source>
        <translation>Ο σταθμός %1 είναι απενεργοποιημένος. Γι&apos; αυτό δεν μπορεί να προστεθεί στον χρονοπρογραμματισμό.</translation>
    </message>
    <message>
        <source>New Scheduler</source>
        <translation>Νέος χρονοπρογραμματισμός</translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <source>Reason:
The saved password of this server cannot be read now: it is in the desktop&apos;s keyring, which is locked or which this session cannot reach. Unlock the keyring (or start ORVIX in a session that has it) and try again.</source>
        <translation>Αιτία:
Ο αποθηκευμένος κωδικός πρόσβασης αυτού του διακομιστή δεν μπορεί να διαβαστεί τώρα: βρίσκεται στην κλειδοθήκη της επιφάνειας εργασίας, η οποία είναι κλειδωμένη ή δεν είναι προσβάσιμη σε αυτή τη συνεδρία. Ξεκλειδώστε την κλειδοθήκη (ή ξεκινήστε το ORVIX σε συνεδρία που την έχει) και δοκιμάστε ξανά.</translation>
    </message>
</context>
<context>
    <name>SecuritySettingsPage</name>
    <message>
        <source>Security Settings</source>
        <translation>Ρυθμίσεις ασφαλείας</translation>
    </message>
    <message>
        <source>Certificates</source>
        <translation>Πιστοποιητικά</translation>
    </message>
    <message>
        <source>CA certificate file</source>
        <translation>Αρχείο πιστοποιητικού CA</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Επιλογή</translation>
    </message>
    <message>
        <source>Choose CA certificate file</source>
        <translation>Επιλογή αρχείου πιστοποιητικού CA</translation>
    </message>
    <message>
        <source>CA certificate folder</source>
        <translation>Φάκελος πιστοποιητικών CA</translation>
    </message>
    <message>
        <source>Choose CA certificate folder</source>
        <translation>Επιλογή φακέλου πιστοποιητικών CA</translation>
    </message>
    <message>
        <source>SSL/TLS</source>
        <translation>SSL/TLS</translation>
    </message>
    <message>
        <source>Allow self signed certificates</source>
        <translation>Να επιτρέπονται αυτοϋπογεγραμμένα πιστοποιητικά</translation>
    </message>
    <message>
        <source>Allow expired certificates</source>
        <translation>Να επιτρέπονται ληγμένα πιστοποιητικά</translation>
    </message>
    <message>
        <source>Allow host name mismatch</source>
        <translation>Να επιτρέπεται αναντιστοιχία ονόματος κεντρικού υπολογιστή</translation>
    </message>
    <message>
        <source>Ignore all SSL/TLS errors</source>
        <translation>Παράβλεψη όλων των σφαλμάτων SSL/TLS</translation>
    </message>
    <message>
        <source>Password Protection</source>
        <translation>Προστασία με κωδικό πρόσβασης</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Ορισμός κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Remove Password</source>
        <translation>Κατάργηση κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Protected features:</source>
        <translation>Προστατευμένες λειτουργίες:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Station Manager</source>
        <translation>Διαχείριση σταθμών</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Χρονοπρογραμματισμός</translation>
    </message>
    <message>
        <source>Server Manager</source>
        <translation>Διαχείριση διακομιστών</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Εφέ</translation>
    </message>
    <message>
        <source>Encoder Manager</source>
        <translation>Διαχείριση κωδικοποιητών</translation>
    </message>
    <message>
        <source>Mixer</source>
        <translation>Μίκτης</translation>
    </message>
    <message>
        <source>Password is set.</source>
        <translation>Έχει οριστεί κωδικός πρόσβασης.</translation>
    </message>
    <message>
        <source>No password set.</source>
        <translation>Δεν έχει οριστεί κωδικός πρόσβασης.</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Αλλαγή κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>The password file could not be removed.
It may be read-only or write-protected.
Please ask your system administrator to remove the file:
%1</source>
        <translation>Δεν ήταν δυνατή η κατάργηση του αρχείου κωδικού πρόσβασης.
Ίσως είναι μόνο για ανάγνωση ή προστατευμένο από εγγραφή.
Ζητήστε από τον διαχειριστή συστήματος να καταργήσει το αρχείο:
%1</translation>
    </message>
    <message>
        <source>Open Certificate File</source>
        <translation>Άνοιγμα αρχείου πιστοποιητικού</translation>
    </message>
    <message>
        <source>Open Certificate Folder</source>
        <translation>Άνοιγμα φακέλου πιστοποιητικών</translation>
    </message>
</context>
<context>
    <name>ServerWindow</name>
    <message>
        <source>ORVIX Server Manager</source>
        <translation>ORVIX Διαχείριση διακομιστών</translation>
    </message>
    <message>
        <source>Server List</source>
        <translation>Λίστα διακομιστών</translation>
    </message>
    <message>
        <source>Import from VELN</source>
        <translation>Εισαγωγή από VELN</translation>
    </message>
    <message>
        <source>Import servers from a VELN configuration file</source>
        <translation>Εισαγωγή διακομιστών από αρχείο ρυθμίσεων VELN</translation>
    </message>
    <message>
        <source>Import from VELN config</source>
        <translation>Εισαγωγή από ρυθμίσεις VELN</translation>
    </message>
    <message>
        <source>Sort by name (A-Z)</source>
        <translation>Ταξινόμηση κατά όνομα (Α-Ω)</translation>
    </message>
    <message>
        <source>Sort servers by name (A-Z)</source>
        <translation>Ταξινόμηση διακομιστών κατά όνομα (Α-Ω)</translation>
    </message>
    <message>
        <source>Sort by name (Z-A)</source>
        <translation>Ταξινόμηση κατά όνομα (Ω-Α)</translation>
    </message>
    <message>
        <source>Sort servers by name (Z-A)</source>
        <translation>Ταξινόμηση διακομιστών κατά όνομα (Ω-Α)</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Διακομιστές</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add new server</source>
        <translation>Προσθήκη νέου διακομιστή</translation>
    </message>
    <message>
        <source>Add server</source>
        <translation>Προσθήκη διακομιστή</translation>
    </message>
    <message>
        <source>Duplicate the selected server</source>
        <translation>Αντιγραφή του επιλεγμένου διακομιστή</translation>
    </message>
    <message>
        <source>Duplicate server</source>
        <translation>Αντιγραφή διακομιστή</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Delete selected server</source>
        <translation>Διαγραφή επιλεγμένου διακομιστή</translation>
    </message>
    <message>
        <source>Delete server</source>
        <translation>Διαγραφή διακομιστή</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Όνομα διακομιστή</translation>
    </message>
    <message>
        <source>Server Type</source>
        <translation>Τύπος διακομιστή</translation>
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
        <translation>Μετάδοση ήχου + σταθερής εικόνας σε διακομιστή βίντεο RTMP(S)</translation>
    </message>
    <message>
        <source>ORVIX Link</source>
        <translation>ORVIX Link</translation>
    </message>
    <message>
        <source>Add New Server</source>
        <translation>Προσθήκη νέου διακομιστή</translation>
    </message>
    <message>
        <source> Test Connection</source>
        <translation> Δοκιμή σύνδεσης</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Δοκιμή σύνδεσης</translation>
    </message>
    <message>
        <source>Server Information</source>
        <translation>Πληροφορίες διακομιστή</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Θύρα</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Όνομα χρήστη</translation>
    </message>
    <message>
        <source>Mountpoint</source>
        <translation>Σημείο προσάρτησης</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Show/Hide password</source>
        <translation>Εμφάνιση/απόκρυψη κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Εμφάνιση κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Εμφάνιση</translation>
    </message>
    <message>
        <source>Activate this if you want to use the older SOURCE protocol instead of the newer PUT protocol</source>
        <translation>Ενεργοποιήστε το αν θέλετε να χρησιμοποιήσετε το παλαιότερο πρωτόκολλο SOURCE αντί για το νεότερο PUT</translation>
    </message>
    <message>
        <source>Use legacy icecast protocol</source>
        <translation>Χρήση παλαιού πρωτοκόλλου Icecast</translation>
    </message>
    <message>
        <source>This feature is not supported by every server</source>
        <translation>Αυτή η λειτουργία δεν υποστηρίζεται από κάθε διακομιστή</translation>
    </message>
    <message>
        <source>Enable encryption (SSL/TLS)</source>
        <translation>Ενεργοποίηση κρυπτογράφησης (SSL/TLS)</translation>
    </message>
    <message>
        <source>Send song updates as ICY inline metadata within the audio stream instead of using the HTTP admin API</source>
        <translation>Αποστολή ενημερώσεων τραγουδιού ως ενσωματωμένα μεταδεδομένα ICY μέσα στη ροή ήχου αντί για χρήση του HTTP admin API</translation>
    </message>
    <message>
        <source>Use inline ICY metadata</source>
        <translation>Χρήση ενσωματωμένων μεταδεδομένων ICY</translation>
    </message>
    <message>
        <source>Revoke certificate trust</source>
        <translation>Ανάκληση εμπιστοσύνης πιστοποιητικού</translation>
    </message>
    <message>
        <source>Custom Listeners URL (optional)</source>
        <translation>Προσαρμοσμένο URL ακροατών (προαιρετικό)</translation>
    </message>
    <message>
        <source>Custom Listeners Mountpoint (optional)</source>
        <translation>Προσαρμοσμένο σημείο προσάρτησης ακροατών (προαιρετικό)</translation>
    </message>
    <message>
        <source>ICY Metadata (optional)</source>
        <translation>Μεταδεδομένα ICY (προαιρετικά)</translation>
    </message>
    <message>
        <source>Station name</source>
        <translation>Όνομα σταθμού</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Είδος</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Make station public</source>
        <translation>Δημόσιος σταθμός</translation>
    </message>
    <message>
        <source>DJ / User ID (optional)</source>
        <translation>DJ / ID χρήστη (προαιρετικό)</translation>
    </message>
    <message>
        <source>Stream ID (optional)</source>
        <translation>ID ροής (προαιρετικό)</translation>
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
        <translation>Διακομιστής</translation>
    </message>
    <message>
        <source>WebRTC (WHIP) URL</source>
        <translation>URL WebRTC (WHIP)</translation>
    </message>
    <message>
        <source>ICE Server (optional)</source>
        <translation>Διακομιστής ICE (προαιρετικό)</translation>
    </message>
    <message>
        <source>Bearer token (optional)</source>
        <translation>Bearer token (προαιρετικό)</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Διεύθυνση διακομιστή</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>URL διακομιστή</translation>
    </message>
    <message>
        <source>Use rtmps:// instead of rtmp:// for a TLS-encrypted connection.</source>
        <translation>Χρήση rtmps:// αντί για rtmp:// για σύνδεση κρυπτογραφημένη με TLS.</translation>
    </message>
    <message>
        <source>Stream key</source>
        <translation>Κλειδί ροής</translation>
    </message>
    <message>
        <source>Show/Hide stream key</source>
        <translation>Εμφάνιση/απόκρυψη κλειδιού ροής</translation>
    </message>
    <message>
        <source>Show stream key</source>
        <translation>Εμφάνιση κλειδιού ροής</translation>
    </message>
    <message>
        <source>Video image (ORVIX is audio-only)</source>
        <translation>Εικόνα βίντεο (το ORVIX είναι μόνο ήχος)</translation>
    </message>
    <message>
        <source>Still image</source>
        <translation>Σταθερή εικόνα</translation>
    </message>
    <message>
        <source>Still image file path</source>
        <translation>Διαδρομή αρχείου σταθερής εικόνας</translation>
    </message>
    <message>
        <source>Path to image file (PNG/JPG)</source>
        <translation>Διαδρομή προς αρχείο εικόνας (PNG/JPG)</translation>
    </message>
    <message>
        <source>Browse for still image</source>
        <translation>Αναζήτηση σταθερής εικόνας</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>Use current track cover art</source>
        <translation>Χρήση εξωφύλλου του τρέχοντος κομματιού</translation>
    </message>
    <message>
        <source>Black image only</source>
        <translation>Μόνο μαύρη εικόνα</translation>
    </message>
    <message>
        <source>Note: RTMP only supports the AAC codec. Pair this server with an AAC encoder preset in the Station Manager.</source>
        <translation>Σημείωση: το RTMP υποστηρίζει μόνο τον codec AAC. Συνδυάστε αυτόν τον διακομιστή με προρρύθμιση κωδικοποιητή AAC στη Διαχείριση σταθμών.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Αποθήκευση &amp;&amp; κλείσιμο</translation>
    </message>
    <message>
        <source>Making changes to Server settings is not allowed while streaming.</source>
        <translation>Δεν επιτρέπονται αλλαγές στις ρυθμίσεις διακομιστή κατά τη μετάδοση.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Please note that encryption is not fully supported in Icecast 2.4.x.

After a disconnect, the server may not close the connection properly, which can cause the next connection attempt to fail until the server is restarted or several minutes have passed.

If you are using Icecast 2.4.x, please consider upgrading to Icecast 2.5.x or Icecast-kh.</source>
        <translation>Σημειώστε ότι η κρυπτογράφηση δεν υποστηρίζεται πλήρως στο Icecast 2.4.x.

Μετά από αποσύνδεση, ο διακομιστής ίσως δεν κλείσει σωστά τη σύνδεση, με αποτέλεσμα η επόμενη προσπάθεια σύνδεσης να αποτύχει μέχρι να επανεκκινηθεί ο διακομιστής ή να περάσουν μερικά λεπτά.

Αν χρησιμοποιείτε Icecast 2.4.x, εξετάστε την αναβάθμιση σε Icecast 2.5.x ή Icecast-kh.</translation>
    </message>
    <message>
        <source>The legacy icecast protocol cannot be used while ICY metadata for song updates is enabled.

Please disable ICY metadata to use the legacy protocol.</source>
        <translation>Το παλαιό πρωτόκολλο Icecast δεν μπορεί να χρησιμοποιηθεί όσο είναι ενεργά τα μεταδεδομένα ICY για ενημερώσεις τραγουδιού.

Απενεργοποιήστε τα μεταδεδομένα ICY για να χρησιμοποιήσετε το παλαιό πρωτόκολλο.</translation>
    </message>
    <message>
        <source>ICY metadata for song updates is not available when using the legacy icecast protocol.

Please disable the legacy protocol to use this feature.</source>
        <translation>Τα μεταδεδομένα ICY για ενημερώσεις τραγουδιού δεν είναι διαθέσιμα με το παλαιό πρωτόκολλο Icecast.

Απενεργοποιήστε το παλαιό πρωτόκολλο για να χρησιμοποιήσετε αυτή τη λειτουργία.</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Απόκρυψη</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>Απόκρυψη %1</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Εμφάνιση %1</translation>
    </message>
    <message>
        <source>password</source>
        <translation>κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>stream key</source>
        <translation>κλειδιού ροής</translation>
    </message>
    <message>
        <source>No image selected</source>
        <translation>Δεν επιλέχθηκε εικόνα</translation>
    </message>
    <message>
        <source>Could not load image</source>
        <translation>Δεν ήταν δυνατή η φόρτωση της εικόνας</translation>
    </message>
    <message>
        <source>Select still image</source>
        <translation>Επιλογή σταθερής εικόνας</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Εικόνες (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>No server URL specified.</source>
        <translation>Δεν ορίστηκε URL διακομιστή.</translation>
    </message>
    <message>
        <source>The RTMP server URL must start with rtmp:// (or rtmps:// for an encrypted, TLS connection).</source>
        <translation>Το URL του διακομιστή RTMP πρέπει να αρχίζει με rtmp:// (ή rtmps:// για κρυπτογραφημένη σύνδεση TLS).</translation>
    </message>
    <message>
        <source>The RTMP server URL must not contain spaces.</source>
        <translation>Το URL του διακομιστή RTMP δεν πρέπει να περιέχει κενά.</translation>
    </message>
    <message>
        <source>The RTMP server URL is invalid.
Expected format: rtmp://host[:port]/app (or rtmps://... for TLS).</source>
        <translation>Το URL του διακομιστή RTMP δεν είναι έγκυρο.
Αναμενόμενη μορφή: rtmp://host[:port]/app (ή rtmps://... για TLS).</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>No servers available.
Please add at least one server.</source>
        <translation>Δεν υπάρχουν διαθέσιμοι διακομιστές.
Προσθέστε τουλάχιστον έναν διακομιστή.</translation>
    </message>
    <message>
        <source>The port of server %1 must be in the range of 1 to 65535.</source>
        <translation>Η θύρα του διακομιστή %1 πρέπει να είναι από 1 έως 65535.</translation>
    </message>
    <message>
        <source>No server address for server %1 specified.</source>
        <translation>Δεν ορίστηκε διεύθυνση για τον διακομιστή %1.</translation>
    </message>
    <message>
        <source>No password for server %1 specified.</source>
        <translation>Δεν ορίστηκε κωδικός πρόσβασης για τον διακομιστή %1.</translation>
    </message>
    <message>
        <source>No mountpoint specified for server %1.</source>
        <translation>Δεν ορίστηκε σημείο προσάρτησης για τον διακομιστή %1.</translation>
    </message>
    <message>
        <source>No username specified for server %1.
Try user name &quot;source&quot; if you don&apos;t know what to use.</source>
        <translation>Δεν ορίστηκε όνομα χρήστη για τον διακομιστή %1.
Δοκιμάστε το όνομα χρήστη «source» αν δεν ξέρετε τι να χρησιμοποιήσετε.</translation>
    </message>
    <message>
        <source>The custom listeners URL must start with http:// or https://.</source>
        <translation>Το προσαρμοσμένο URL ακροατών πρέπει να αρχίζει με http:// ή https://.</translation>
    </message>
    <message>
        <source>The custom listeners URL must end with /status-json.xsl or
 /status2.xsl.</source>
        <translation>Το προσαρμοσμένο URL ακροατών πρέπει να τελειώνει σε /status-json.xsl ή
 /status2.xsl.</translation>
    </message>
    <message>
        <source>The stream ID of server %1 must be either empty or a number higher than 0.</source>
        <translation>Το ID ροής του διακομιστή %1 πρέπει να είναι κενό ή αριθμός μεγαλύτερος από 0.</translation>
    </message>
    <message>
        <source>The custom listeners URL must end with /7.html (Shoutcast V1) or contain /stats?sid (Shoutcast V2).</source>
        <translation>Το προσαρμοσμένο URL ακροατών πρέπει να τελειώνει σε /7.html (Shoutcast V1) ή να περιέχει /stats?sid (Shoutcast V2).</translation>
    </message>
    <message>
        <source>No WHIP URL for server %1 specified.</source>
        <translation>Δεν ορίστηκε URL WHIP για τον διακομιστή %1.</translation>
    </message>
    <message>
        <source>No port for server %1 specified.</source>
        <translation>Δεν ορίστηκε θύρα για τον διακομιστή %1.</translation>
    </message>
    <message>
        <source>A password is required for server %1.</source>
        <translation>Απαιτείται κωδικός πρόσβασης για τον διακομιστή %1.</translation>
    </message>
    <message>
        <source>Server %1: %2</source>
        <translation>Διακομιστής %1: %2</translation>
    </message>
    <message>
        <source>No stream key for server %1 specified.</source>
        <translation>Δεν ορίστηκε κλειδί ροής για τον διακομιστή %1.</translation>
    </message>
    <message>
        <source>Server %1 is set to use a still image for the video track, but no image file is selected.
Choose an image file, or select &quot;Use current track cover art&quot; or &quot;Black image only&quot;.</source>
        <translation>Ο διακομιστής %1 έχει ρυθμιστεί να χρησιμοποιεί σταθερή εικόνα για το κομμάτι βίντεο, αλλά δεν έχει επιλεγεί αρχείο εικόνας.
Επιλέξτε αρχείο εικόνας ή επιλέξτε «Χρήση εξωφύλλου του τρέχοντος κομματιού» ή «Μόνο μαύρη εικόνα».</translation>
    </message>
    <message>
        <source>Server cannot be renamed or deleted because it is used for Station %1.</source>
        <translation>Ο διακομιστής δεν μπορεί να μετονομαστεί ή να διαγραφεί, επειδή χρησιμοποιείται για τον σταθμό %1.</translation>
    </message>
    <message>
        <source>New Server</source>
        <translation>Νέος διακομιστής</translation>
    </message>
    <message>
        <source>%1 deleted. The server list is empty.</source>
        <translation>Διαγράφηκε: %1. Η λίστα διακομιστών είναι κενή.</translation>
    </message>
    <message>
        <source>%1 deleted. Selected: %2</source>
        <translation>Διαγράφηκε: %1. Επιλεγμένο: %2</translation>
    </message>
    <message>
        <source>Server name cannot be empty.</source>
        <translation>Το όνομα διακομιστή δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Server name %1 already exists.</source>
        <translation>Το όνομα διακομιστή %1 υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Invalid server type selected.</source>
        <translation>Επιλέχθηκε μη έγκυρος τύπος διακομιστή.</translation>
    </message>
    <message>
        <source>Connection successful</source>
        <translation>Επιτυχής σύνδεση</translation>
    </message>
    <message>
        <source>Success!

Connection to ORVIX Link server established and authenticated.

</source>
        <translation>Επιτυχία!

Η σύνδεση με τον διακομιστή ORVIX Link έγινε και πιστοποιήθηκε.

</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Η σύνδεση απέτυχε</translation>
    </message>
    <message>
        <source>Failed!

Server rejected the connection:
%1</source>
        <translation>Αποτυχία!

Ο διακομιστής απέρριψε τη σύνδεση:
%1</translation>
    </message>
    <message>
        <source>Success!

Connection to server established.

</source>
        <translation>Επιτυχία!

Η σύνδεση με τον διακομιστή έγινε.

</translation>
    </message>
    <message>
        <source>Failed!

Connection to server failed.

</source>
        <translation>Αποτυχία!

Η σύνδεση με τον διακομιστή απέτυχε.

</translation>
    </message>
    <message>
        <source>Reason:
Wrong password or username supplied.</source>
        <translation>Αιτία:
Δόθηκε λάθος κωδικός πρόσβασης ή όνομα χρήστη.</translation>
    </message>
    <message>
        <source>Mount point is already in use.</source>
        <translation>Το σημείο προσάρτησης χρησιμοποιείται ήδη.</translation>
    </message>
    <message>
        <source>The server returned an unexpected answer. See below message for details

</source>
        <translation>Ο διακομιστής επέστρεψε μη αναμενόμενη απάντηση. Δείτε το παρακάτω μήνυμα για λεπτομέρειες

</translation>
    </message>
    <message>
        <source>Failed!

Could not establish a connection to server.

</source>
        <translation>Αποτυχία!

Δεν ήταν δυνατή η σύνδεση με τον διακομιστή.

</translation>
    </message>
    <message>
        <source>Please check the server address and port settings.

</source>
        <translation>Ελέγξτε τις ρυθμίσεις διεύθυνσης και θύρας του διακομιστή.

</translation>
    </message>
    <message>
        <source>Note: RTMPS often uses a different port than plain RTMP (commonly 443 instead of 1935). Verify the port with your streaming provider.

</source>
        <translation>Σημείωση: το RTMPS χρησιμοποιεί συχνά άλλη θύρα από το απλό RTMP (συνήθως 443 αντί για 1935). Επιβεβαιώστε τη θύρα με τον πάροχο μετάδοσής σας.

</translation>
    </message>
    <message>
        <source>Failed!

A connection could be established but the server closed the connection without sending a response.

</source>
        <translation>Αποτυχία!

Η σύνδεση έγινε, αλλά ο διακομιστής την έκλεισε χωρίς να στείλει απάντηση.

</translation>
    </message>
    <message>
        <source>This can happen if you are trying to connect to a SSL/TLS server but encryption is disabled.
</source>
        <translation>Αυτό μπορεί να συμβεί αν προσπαθείτε να συνδεθείτε σε διακομιστή SSL/TLS ενώ η κρυπτογράφηση είναι απενεργοποιημένη.
</translation>
    </message>
    <message>
        <source>Please enable TLS/SSL encryption and try again.

</source>
        <translation>Ενεργοποιήστε την κρυπτογράφηση TLS/SSL και δοκιμάστε ξανά.

</translation>
    </message>
    <message>
        <source>This can happen if you are trying to connect to a Shoutcast 1 server which is already in use.

</source>
        <translation>Αυτό μπορεί να συμβεί αν προσπαθείτε να συνδεθείτε σε διακομιστή Shoutcast 1 που χρησιμοποιείται ήδη.

</translation>
    </message>
    <message>
        <source>Error details:
%1</source>
        <translation>Λεπτομέρειες σφάλματος:
%1</translation>
    </message>
    <message>
        <source>Failed!

Connection to server timed out.

</source>
        <translation>Αποτυχία!

Λήξη χρόνου σύνδεσης με τον διακομιστή.

</translation>
    </message>
    <message>
        <source>This can happen if you have SSL/TLS encryption enabled but the server does not support it.

</source>
        <translation>Αυτό μπορεί να συμβεί αν έχετε ενεργοποιήσει κρυπτογράφηση SSL/TLS αλλά ο διακομιστής δεν την υποστηρίζει.

</translation>
    </message>
    <message>
        <source>Please disable TLS/SSL encryption and try again.

</source>
        <translation>Απενεργοποιήστε την κρυπτογράφηση TLS/SSL και δοκιμάστε ξανά.

</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Δοκιμή...</translation>
    </message>
    <message>
        <source>Failed!

The connection test could not be started.

</source>
        <translation>Αποτυχία!

Δεν ήταν δυνατή η έναρξη της δοκιμής σύνδεσης.

</translation>
    </message>
    <message>
        <source>Failed!

The server did not answer in time.

</source>
        <translation>Αποτυχία!

Ο διακομιστής δεν απάντησε εγκαίρως.

</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Δοκιμή σύνδεσης</translation>
    </message>
    <message>
        <source>No new servers found to import. All servers from the VELN configuration already exist.</source>
        <translation>Δεν βρέθηκαν νέοι διακομιστές για εισαγωγή. Όλοι οι διακομιστές από τις ρυθμίσεις VELN υπάρχουν ήδη.</translation>
    </message>
    <message>
        <source>Select VELN Configuration File</source>
        <translation>Επιλογή αρχείου ρυθμίσεων VELN</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Σφάλμα εισαγωγής</translation>
    </message>
    <message>
        <source>Could not read servers from the selected file.

Please make sure the file is a valid VELN configuration.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση διακομιστών από το επιλεγμένο αρχείο.

Βεβαιωθείτε ότι το αρχείο είναι έγκυρο αρχείο ρυθμίσεων VELN.</translation>
    </message>
    <message>
        <source>Import from Default Location</source>
        <translation>Εισαγωγή από την προεπιλεγμένη θέση</translation>
    </message>
    <message>
        <source>Select Config File...</source>
        <translation>Επιλογή αρχείου ρυθμίσεων...</translation>
    </message>
    <message>
        <source>A VELN configuration was found at the default location.
How would you like to import servers?</source>
        <translation>Βρέθηκαν ρυθμίσεις VELN στην προεπιλεγμένη θέση.
Πώς θέλετε να εισαγάγετε τους διακομιστές;</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>The server settings could not be written to the settings file:

%1</source>
        <translation>Δεν ήταν δυνατή η εγγραφή των ρυθμίσεων διακομιστή στο αρχείο ρυθμίσεων:

%1</translation>
    </message>
</context>
<context>
    <name>SettingsManager</name>
    <message>
        <source>Connect all Stations</source>
        <translation>Σύνδεση όλων των σταθμών</translation>
    </message>
    <message>
        <source>Disconnect all Stations</source>
        <translation>Αποσύνδεση όλων των σταθμών</translation>
    </message>
    <message>
        <source>Connect/Disconnect all Stations</source>
        <translation>Σύνδεση/αποσύνδεση όλων των σταθμών</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Έναρξη εγγραφής</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Start/Stop recording</source>
        <translation>Έναρξη/διακοπή εγγραφής</translation>
    </message>
    <message>
        <source>Input 1 gain</source>
        <translation>Ενίσχυση εισόδου 1</translation>
    </message>
    <message>
        <source>Input 2 gain</source>
        <translation>Ενίσχυση εισόδου 2</translation>
    </message>
    <message>
        <source>Audio Player gain</source>
        <translation>Ενίσχυση αναπαραγωγέα ήχου</translation>
    </message>
    <message>
        <source>ORVIX Link gain</source>
        <translation>Ενίσχυση ORVIX Link</translation>
    </message>
    <message>
        <source>Streaming gain</source>
        <translation>Ενίσχυση μετάδοσης</translation>
    </message>
    <message>
        <source>Recording gain</source>
        <translation>Ενίσχυση εγγραφής</translation>
    </message>
    <message>
        <source>Monitor gain</source>
        <translation>Ενίσχυση παρακολούθησης</translation>
    </message>
    <message>
        <source>Master gain</source>
        <translation>Κύρια ενίσχυση</translation>
    </message>
    <message>
        <source>Mixer Crossfader</source>
        <translation>Crossfader μίκτη</translation>
    </message>
    <message>
        <source>Mute/Unmute input 1</source>
        <translation>Σίγαση/άρση σίγασης εισόδου 1</translation>
    </message>
    <message>
        <source>Mute/Unmute input 2</source>
        <translation>Σίγαση/άρση σίγασης εισόδου 2</translation>
    </message>
    <message>
        <source>Mute/Unmute Audio Player</source>
        <translation>Σίγαση/άρση σίγασης αναπαραγωγέα ήχου</translation>
    </message>
    <message>
        <source>Mute/Unmute ORVIX Link</source>
        <translation>Σίγαση/άρση σίγασης ORVIX Link</translation>
    </message>
    <message>
        <source>Mute/Unmute Streaming</source>
        <translation>Σίγαση/άρση σίγασης μετάδοσης</translation>
    </message>
    <message>
        <source>Mute/Unmute Recording</source>
        <translation>Σίγαση/άρση σίγασης εγγραφής</translation>
    </message>
    <message>
        <source>Mute/Unmute Monitor</source>
        <translation>Σίγαση/άρση σίγασης παρακολούθησης</translation>
    </message>
    <message>
        <source>Deck A Play/Pause</source>
        <translation>Deck A Αναπαραγωγή/Παύση</translation>
    </message>
    <message>
        <source>Deck A Stop</source>
        <translation>Deck A Διακοπή</translation>
    </message>
    <message>
        <source>Deck A Volume</source>
        <translation>Deck A Ένταση</translation>
    </message>
    <message>
        <source>Deck A Live</source>
        <translation>Deck A Ζωντανά</translation>
    </message>
    <message>
        <source>Deck B Play/Pause</source>
        <translation>Deck B Αναπαραγωγή/Παύση</translation>
    </message>
    <message>
        <source>Deck B Stop</source>
        <translation>Deck B Διακοπή</translation>
    </message>
    <message>
        <source>Deck B Volume</source>
        <translation>Deck B Ένταση</translation>
    </message>
    <message>
        <source>Deck B Live</source>
        <translation>Deck B Ζωντανά</translation>
    </message>
    <message>
        <source>Start/Stop Show</source>
        <translation>Έναρξη/διακοπή εκπομπής</translation>
    </message>
    <message>
        <source>Audio Player Crossfader</source>
        <translation>Crossfader αναπαραγωγέα ήχου</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>The password settings cannot be changed because the file or its folder is not writable.

Please check the permissions for:
%1</source>
        <translation>Οι ρυθμίσεις κωδικού πρόσβασης δεν μπορούν να αλλάξουν, επειδή το αρχείο ή ο φάκελός του δεν είναι εγγράψιμος.

Ελέγξτε τα δικαιώματα για:
%1</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Invalid URL</source>
        <translation>Μη έγκυρο URL</translation>
    </message>
    <message>
        <source>%1 is not a valid URL.
Please enter a valid URL.</source>
        <translation>Το %1 δεν είναι έγκυρο URL.
Εισαγάγετε ένα έγκυρο URL.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>ORVIX Settings</source>
        <translation>ORVIX Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Σελίδες ρυθμίσεων</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ήχος</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Ροή</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Εγγραφή</translation>
    </message>
    <message>
        <source>Song update</source>
        <translation>Ενημέρωση τραγουδιού</translation>
    </message>
    <message>
        <source>Song protocol</source>
        <translation>Καταγραφή τραγουδιών</translation>
    </message>
    <message>
        <source>Audio Player</source>
        <translation>Αναπαραγωγέας ήχου</translation>
    </message>
    <message>
        <source>Network Control</source>
        <translation>Έλεγχος δικτύου</translation>
    </message>
    <message>
        <source>ORVIX Remote</source>
        <translation>ORVIX Remote</translation>
    </message>
    <message>
        <source>MIDI Control</source>
        <translation>Έλεγχος MIDI</translation>
    </message>
    <message>
        <source>ORVIX Link</source>
        <translation>ORVIX Link</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Ειδοποιήσεις</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Ασφάλεια</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Διάφορα</translation>
    </message>
    <message>
        <source>Settings page</source>
        <translation>Σελίδα ρυθμίσεων</translation>
    </message>
    <message>
        <source>Certificate Files (*.pem *.crt *.cer)</source>
        <translation>Αρχεία πιστοποιητικών (*.pem *.crt *.cer)</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Οι ρυθμίσεις δεν αποθηκεύτηκαν</translation>
    </message>
    <message>
        <source>The settings could not be written to the settings file.

%1</source>
        <translation>Δεν ήταν δυνατή η εγγραφή των ρυθμίσεων στο αρχείο ρυθμίσεων.

%1</translation>
    </message>
</context>
<context>
    <name>ShowFile</name>
    <message>
        <source>The file is too large to be a show.</source>
        <translation>Το αρχείο είναι πολύ μεγάλο για να είναι εκπομπή.</translation>
    </message>
    <message>
        <source>The file holds no show.</source>
        <translation>Το αρχείο δεν περιέχει εκπομπή.</translation>
    </message>
</context>
<context>
    <name>ShowListController</name>
    <message>
        <source>Auto crossfade is enabled and will take effect once a show is playing.</source>
        <translation>Η αυτόματη διασταύρωση είναι ενεργή και θα ισχύσει μόλις παίζει μια εκπομπή.</translation>
    </message>
    <message>
        <source>[Unresolved]</source>
        <translation>[Μη επιλυμένο]</translation>
    </message>
    <message>
        <source>Added &quot;%1&quot; to Show List.</source>
        <translation>Το «%1» προστέθηκε στη λίστα εκπομπής.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n track(s) to Show List.</source>
        <translation>
            <numerusform>Προστέθηκε %n κομμάτι στη λίστα εκπομπής.</numerusform>
            <numerusform>Προστέθηκαν %n κομμάτια στη λίστα εκπομπής.</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove Tracks</source>
        <translation>Αφαίρεση κομματιών</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to remove %n track(s) from the Show List?</source>
        <translation>
            <numerusform>Θέλετε σίγουρα να αφαιρέσετε %n κομμάτι από τη λίστα εκπομπής;</numerusform>
            <numerusform>Θέλετε σίγουρα να αφαιρέσετε %n κομμάτια από τη λίστα εκπομπής;</numerusform>
        </translation>
    </message>
    <message>
        <source>Both decks are playing. Use the right-click menu to choose a deck.</source>
        <translation>Παίζουν και τα δύο decks. Επιλέξτε deck από το μενού δεξιού κλικ.</translation>
    </message>
    <message>
        <source>Load to Deck A</source>
        <translation>Φόρτωση στο Deck A</translation>
    </message>
    <message>
        <source>Load to Deck B</source>
        <translation>Φόρτωση στο Deck B</translation>
    </message>
    <message>
        <source>Play Show from Here</source>
        <translation>Αναπαραγωγή εκπομπής από εδώ</translation>
    </message>
    <message>
        <source>Track Properties...</source>
        <translation>Ιδιότητες κομματιού...</translation>
    </message>
    <message>
        <source>Remove from Show</source>
        <translation>Αφαίρεση από την εκπομπή</translation>
    </message>
    <message>
        <source>New Show</source>
        <translation>Νέα εκπομπή</translation>
    </message>
    <message>
        <source>New Show from Playlist (M3U)...</source>
        <translation>Νέα εκπομπή από λίστα αναπαραγωγής (M3U)...</translation>
    </message>
    <message>
        <source>Add Playlist (M3U) to Show...</source>
        <translation>Προσθήκη λίστας αναπαραγωγής (M3U) στην εκπομπή...</translation>
    </message>
    <message>
        <source>Load Show...</source>
        <translation>Φόρτωση εκπομπής...</translation>
    </message>
    <message>
        <source>Save Show</source>
        <translation>Αποθήκευση εκπομπής</translation>
    </message>
    <message>
        <source>Save Show As...</source>
        <translation>Αποθήκευση εκπομπής ως...</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) | Total: %1</source>
        <translation>
            <numerusform>%n κομμάτι | Σύνολο: %1</numerusform>
            <numerusform>%n κομμάτια | Σύνολο: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShowListItemDelegate</name>
    <message>
        <source>Loaded on Deck A and Deck B</source>
        <translation>Φορτωμένο στο Deck A και στο Deck B</translation>
    </message>
    <message>
        <source>Loaded on Deck A</source>
        <translation>Φορτωμένο στο Deck A</translation>
    </message>
    <message>
        <source>Loaded on Deck B</source>
        <translation>Φορτωμένο στο Deck B</translation>
    </message>
</context>
<context>
    <name>ShowListWidget</name>
    <message>
        <source>Show list</source>
        <translation>Λίστα εκπομπής</translation>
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
        <translation>Εξώφ.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Τίτλος</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Καλλιτέχνης</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Άλμπουμ</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Διάρκεια</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Ετικέτες</translation>
    </message>
    <message>
        <source>LUFS</source>
        <translation>LUFS</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Σχόλιο</translation>
    </message>
    <message>
        <source>Show list actions</source>
        <translation>Ενέργειες λίστας εκπομπής</translation>
    </message>
    <message>
        <source>Show list menu</source>
        <translation>Μενού λίστας εκπομπής</translation>
    </message>
    <message>
        <source>Show List</source>
        <translation>Λίστα εκπομπής</translation>
    </message>
    <message>
        <source>Play / stop show list playback</source>
        <translation>Αναπαραγωγή / διακοπή της λίστας εκπομπής</translation>
    </message>
    <message>
        <source>Play Show</source>
        <translation>Αναπαραγωγή εκπομπής</translation>
    </message>
    <message>
        <source>Playback order for show list</source>
        <translation>Σειρά αναπαραγωγής της λίστας εκπομπής</translation>
    </message>
    <message>
        <source>Playback order</source>
        <translation>Σειρά αναπαραγωγής</translation>
    </message>
    <message>
        <source>Sequential</source>
        <translation>Διαδοχικά</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Τυχαία</translation>
    </message>
    <message>
        <source>What happens after the last track of the show</source>
        <translation>Τι συμβαίνει μετά το τελευταίο κομμάτι της εκπομπής</translation>
    </message>
    <message>
        <source>End of show action</source>
        <translation>Ενέργεια στο τέλος της εκπομπής</translation>
    </message>
    <message>
        <source>Repeat show</source>
        <translation>Επανάληψη εκπομπής</translation>
    </message>
    <message>
        <source>Stop show</source>
        <translation>Διακοπή εκπομπής</translation>
    </message>
    <message>
        <source>Stop and disconnect</source>
        <translation>Διακοπή και αποσύνδεση</translation>
    </message>
    <message>
        <source>Skip to next track in show list</source>
        <translation>Μετάβαση στο επόμενο κομμάτι της λίστας εκπομπής</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Επόμενο κομμάτι</translation>
    </message>
    <message>
        <source>Pause show after current track</source>
        <translation>Παύση εκπομπής μετά το τρέχον κομμάτι</translation>
    </message>
    <message>
        <source>0 tracks | Total: 00:00</source>
        <translation>0 κομμάτια | Σύνολο: 00:00</translation>
    </message>
    <message>
        <source>Remove selected tracks from show list</source>
        <translation>Αφαίρεση των επιλεγμένων κομματιών από τη λίστα εκπομπής</translation>
    </message>
    <message>
        <source>Remove selected tracks</source>
        <translation>Αφαίρεση επιλεγμένων κομματιών</translation>
    </message>
    <message>
        <source>Stop Show</source>
        <translation>Διακοπή εκπομπής</translation>
    </message>
    <message>
        <source>Stop show list playback</source>
        <translation>Διακοπή αναπαραγωγής της λίστας εκπομπής</translation>
    </message>
    <message>
        <source>Play show list playback</source>
        <translation>Έναρξη αναπαραγωγής της λίστας εκπομπής</translation>
    </message>
    <message>
        <source>Continue show playback</source>
        <translation>Συνέχιση αναπαραγωγής εκπομπής</translation>
    </message>
    <message>
        <source>Show is paused</source>
        <translation>Η εκπομπή είναι σε παύση</translation>
    </message>
    <message>
        <source>Show pauses after the current track</source>
        <translation>Η εκπομπή θα σταματήσει προσωρινά μετά το τρέχον κομμάτι</translation>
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
        <translation>Δεν ήταν δυνατή η έναρξη της προγραμματισμένης εκπομπής: δεν ήταν δυνατή η ανάγνωση του %1.</translation>
    </message>
    <message numerus="yes">
        <source>Show started. Skipped %n track(s) that could not be played.</source>
        <translation>
            <numerusform>Η εκπομπή ξεκίνησε. Παραλείφθηκε %n κομμάτι που δεν μπορούσε να παίξει.</numerusform>
            <numerusform>Η εκπομπή ξεκίνησε. Παραλείφθηκαν %n κομμάτια που δεν μπορούσαν να παίξουν.</numerusform>
        </translation>
    </message>
    <message>
        <source>Show started.</source>
        <translation>Η εκπομπή ξεκίνησε.</translation>
    </message>
    <message>
        <source>The show could not be started: none of its tracks can be played.</source>
        <translation>Δεν ήταν δυνατή η έναρξη της εκπομπής: κανένα από τα κομμάτια της δεν μπορεί να παίξει.</translation>
    </message>
    <message>
        <source>Show paused after track. Click &quot;Continue show playback&quot; to resume.</source>
        <translation>Η εκπομπή σταμάτησε προσωρινά μετά το κομμάτι. Κάντε κλικ στο «Συνέχιση αναπαραγωγής εκπομπής» για να συνεχίσετε.</translation>
    </message>
    <message>
        <source>Show playback resumed.</source>
        <translation>Η αναπαραγωγή της εκπομπής συνεχίστηκε.</translation>
    </message>
    <message>
        <source>Pause after current track cancelled.</source>
        <translation>Η παύση μετά το τρέχον κομμάτι ακυρώθηκε.</translation>
    </message>
    <message>
        <source>Show will pause after the current track.</source>
        <translation>Η εκπομπή θα σταματήσει προσωρινά μετά το τρέχον κομμάτι.</translation>
    </message>
    <message>
        <source>Show stopped.</source>
        <translation>Η εκπομπή σταμάτησε.</translation>
    </message>
    <message>
        <source>Play Show</source>
        <translation>Αναπαραγωγή εκπομπής</translation>
    </message>
    <message>
        <source>The Show List is empty. Add tracks from the library to the Show List first.</source>
        <translation>Η λίστα εκπομπής είναι κενή. Προσθέστε πρώτα κομμάτια από τη βιβλιοθήκη στη λίστα εκπομπής.</translation>
    </message>
    <message>
        <source>Next Track</source>
        <translation>Επόμενο κομμάτι</translation>
    </message>
    <message>
        <source>This feature only works while a show is playing.</source>
        <translation>Αυτή η δυνατότητα λειτουργεί μόνο όσο παίζει μια εκπομπή.</translation>
    </message>
    <message>
        <source>Pause After Track</source>
        <translation>Παύση μετά το κομμάτι</translation>
    </message>
    <message>
        <source>Crossfading %1 to %2 (%3 s) ...</source>
        <translation>Διασταύρωση από %1 σε %2 (%3 s) ...</translation>
    </message>
    <message>
        <source>The show stopped: it has no other track to play.</source>
        <translation>Η εκπομπή σταμάτησε: δεν έχει άλλο κομμάτι να παίξει.</translation>
    </message>
    <message>
        <source>The show moved on to the next track.</source>
        <translation>Η εκπομπή πέρασε στο επόμενο κομμάτι.</translation>
    </message>
</context>
<context>
    <name>SignalDetectionActions</name>
    <message>
        <source>Silence detected</source>
        <translation>Ανιχνεύθηκε σιωπή</translation>
    </message>
</context>
<context>
    <name>SongProtocolSettingsPage</name>
    <message>
        <source>Song Protocol Settings</source>
        <translation>Ρυθμίσεις καταγραφής τραγουδιών</translation>
    </message>
    <message>
        <source>Write song protocol file</source>
        <translation>Εγγραφή αρχείου καταγραφής τραγουδιών</translation>
    </message>
    <message>
        <source>ORVIX appends a line to the protocol file every time the song is updated. The folder and file name may contain strftime placeholders (e.g. %Y for the year, %m for the month)</source>
        <translation>Το ORVIX προσθέτει μια γραμμή στο αρχείο καταγραφής κάθε φορά που ενημερώνεται το τραγούδι. Ο φάκελος και το όνομα αρχείου μπορούν να περιέχουν σύμβολα strftime (π.χ. %Y για το έτος, %m για τον μήνα)</translation>
    </message>
    <message>
        <source>Protocol folder</source>
        <translation>Φάκελος καταγραφής</translation>
    </message>
    <message>
        <source>Destination folder for the song protocol file. You may use strftime placeholders (e.g. %Y for the year).</source>
        <translation>Φάκελος προορισμού για το αρχείο καταγραφής τραγουδιών. Μπορείτε να χρησιμοποιήσετε σύμβολα strftime (π.χ. %Y για το έτος).</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Επιλογή</translation>
    </message>
    <message>
        <source>Choose protocol folder</source>
        <translation>Επιλογή φακέλου καταγραφής</translation>
    </message>
    <message>
        <source>Press to choose the song protocol folder</source>
        <translation>Πατήστε για να επιλέξετε τον φάκελο καταγραφής τραγουδιών</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Όνομα αρχείου</translation>
    </message>
    <message>
        <source>Name of the song protocol file. You may use strftime placeholders (e.g. %Y for the year, %m for the month).</source>
        <translation>Όνομα του αρχείου καταγραφής τραγουδιών. Μπορείτε να χρησιμοποιήσετε σύμβολα strftime (π.χ. %Y για το έτος, %m για τον μήνα).</translation>
    </message>
    <message>
        <source>Preview: </source>
        <translation>Προεπισκόπηση: </translation>
    </message>
    <message>
        <source>Song format (used to extract Artist and Title from the stream song string)</source>
        <translation>Μορφή τραγουδιού (για εξαγωγή καλλιτέχνη και τίτλου από το κείμενο τραγουδιού της ροής)</translation>
    </message>
    <message>
        <source>Set the format used to extract Artist and Title from the song string</source>
        <translation>Ορισμός της μορφής για την εξαγωγή καλλιτέχνη και τίτλου από το κείμενο τραγουδιού</translation>
    </message>
    <message>
        <source>CSV delimiter (a single character, or type TAB)</source>
        <translation>Διαχωριστικό CSV (ένας χαρακτήρας ή πληκτρολογήστε TAB)</translation>
    </message>
    <message>
        <source>Set the single character used to separate the columns in the protocol file. Type TAB for a tab delimiter.</source>
        <translation>Ορίστε τον χαρακτήρα που χωρίζει τις στήλες στο αρχείο καταγραφής. Πληκτρολογήστε TAB για διαχωριστικό στηλοθέτη.</translation>
    </message>
    <message>
        <source>Select Song Protocol Folder</source>
        <translation>Επιλογή φακέλου καταγραφής τραγουδιών</translation>
    </message>
    <message>
        <source>Invalid Delimiter</source>
        <translation>Μη έγκυρο διαχωριστικό</translation>
    </message>
    <message>
        <source>The double quote cannot be the delimiter: the protocol file uses it to quote cells.
Please choose another character.</source>
        <translation>Τα διπλά εισαγωγικά δεν μπορούν να είναι διαχωριστικό: το αρχείο καταγραφής τα χρησιμοποιεί για να περικλείει κελιά.
Επιλέξτε άλλον χαρακτήρα.</translation>
    </message>
</context>
<context>
    <name>SongTitleService</name>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Failed to set port for song from network:

%1</source>
        <translation>Αποτυχία ορισμού θύρας για τραγούδι από το δίκτυο:

%1</translation>
    </message>
    <message>
        <source>Failed to set protocol for song from network:

%1</source>
        <translation>Αποτυχία ορισμού πρωτοκόλλου για τραγούδι από το δίκτυο:

%1</translation>
    </message>
    <message>
        <source>Failed to start song update from network:

%1</source>
        <translation>Αποτυχία έναρξης ενημέρωσης τραγουδιού από το δίκτυο:

%1</translation>
    </message>
</context>
<context>
    <name>SongUpdateSettingsPage</name>
    <message>
        <source>Song Update Settings</source>
        <translation>Ρυθμίσεις ενημέρωσης τραγουδιού</translation>
    </message>
    <message>
        <source>Update song from text file</source>
        <translation>Ενημέρωση τραγουδιού από αρχείο κειμένου</translation>
    </message>
    <message>
        <source>Path to song text file</source>
        <translation>Διαδρομή προς αρχείο κειμένου τραγουδιού</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Επιλογή</translation>
    </message>
    <message>
        <source>Choose song text file</source>
        <translation>Επιλογή αρχείου κειμένου τραγουδιού</translation>
    </message>
    <message>
        <source>Read Mode</source>
        <translation>Λειτουργία ανάγνωσης</translation>
    </message>
    <message>
        <source>First line</source>
        <translation>Πρώτη γραμμή</translation>
    </message>
    <message>
        <source>First two lines</source>
        <translation>Δύο πρώτες γραμμές</translation>
    </message>
    <message>
        <source>Last line</source>
        <translation>Τελευταία γραμμή</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Μορφή εξόδου</translation>
    </message>
    <message>
        <source>Update song from window title</source>
        <translation>Ενημέρωση τραγουδιού από τίτλο παραθύρου</translation>
    </message>
    <message>
        <source>Available Applications</source>
        <translation>Διαθέσιμες εφαρμογές</translation>
    </message>
    <message>
        <source>Selected: </source>
        <translation>Επιλεγμένο: </translation>
    </message>
    <message>
        <source>Update List</source>
        <translation>Ενημέρωση λίστας</translation>
    </message>
    <message>
        <source>Update list of window titles</source>
        <translation>Ενημέρωση λίστας τίτλων παραθύρων</translation>
    </message>
    <message>
        <source>Remove text from title</source>
        <translation>Αφαίρεση κειμένου από τον τίτλο</translation>
    </message>
    <message>
        <source>Update song from application</source>
        <translation>Ενημέρωση τραγουδιού από εφαρμογή</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>Update song from ORVIX player</source>
        <translation>Ενημέρωση τραγουδιού από τον αναπαραγωγέα ORVIX</translation>
    </message>
    <message>
        <source>Update song from URL</source>
        <translation>Ενημέρωση τραγουδιού από URL</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Update interval:</source>
        <translation>Διάστημα ενημέρωσης:</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Update song from network</source>
        <translation>Ενημέρωση τραγουδιού από το δίκτυο</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Θύρα</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Πρωτόκολλο</translation>
    </message>
    <message>
        <source>Input format</source>
        <translation>Μορφή εισόδου</translation>
    </message>
    <message>
        <source>Describe the format of the input string</source>
        <translation>Περιγράψτε τη μορφή της συμβολοσειράς εισόδου</translation>
    </message>
    <message>
        <source>Describe how the song should be formatted</source>
        <translation>Περιγράψτε πώς θα μορφοποιείται το τραγούδι</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Διάφορα</translation>
    </message>
    <message>
        <source>Song prefix</source>
        <translation>Πρόθεμα τραγουδιού</translation>
    </message>
    <message>
        <source>Song suffix</source>
        <translation>Επίθημα τραγουδιού</translation>
    </message>
    <message>
        <source>Update delay</source>
        <translation>Καθυστέρηση ενημέρωσης</translation>
    </message>
    <message>
        <source>Enter how many seconds to wait before updatingi the song</source>
        <translation>Εισαγάγετε πόσα δευτερόλεπτα θα περιμένει πριν από την ενημέρωση του τραγουδιού</translation>
    </message>
    <message>
        <source>Force UTF-8 encoding (Icecast only)</source>
        <translation>Επιβολή κωδικοποίησης UTF-8 (μόνο Icecast)</translation>
    </message>
    <message>
        <source>Activate to tell the Icecast server that the song is UTF8 encoded</source>
        <translation>Ενεργοποιήστε για να ενημερώνεται ο διακομιστής Icecast ότι το τραγούδι είναι κωδικοποιημένο σε UTF-8</translation>
    </message>
    <message>
        <source>Missing Text File Path</source>
        <translation>Λείπει η διαδρομή αρχείου κειμένου</translation>
    </message>
    <message>
        <source>Update song from text file is enabled but no text file path is set.
Please select a valid text file or disable the feature.</source>
        <translation>Η ενημέρωση τραγουδιού από αρχείο κειμένου είναι ενεργή, αλλά δεν έχει οριστεί διαδρομή αρχείου κειμένου.
Επιλέξτε ένα έγκυρο αρχείο κειμένου ή απενεργοποιήστε τη λειτουργία.</translation>
    </message>
    <message>
        <source>Missing URL</source>
        <translation>Λείπει το URL</translation>
    </message>
    <message>
        <source>Update song from URL is enabled but no URL is set.
Please enter a valid URL or disable the feature.</source>
        <translation>Η ενημέρωση τραγουδιού από URL είναι ενεργή, αλλά δεν έχει οριστεί URL.
Εισαγάγετε ένα έγκυρο URL ή απενεργοποιήστε τη λειτουργία.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Καμία</translation>
    </message>
    <message>
        <source>Invalid Format</source>
        <translation>Μη έγκυρη μορφή</translation>
    </message>
    <message>
        <source>Format must contain %ARTIST%, %TITLE% or both.</source>
        <translation>Η μορφή πρέπει να περιέχει %ARTIST%, %TITLE% ή και τα δύο.</translation>
    </message>
    <message>
        <source>Only %TITLE% and %ARTIST% placeholders are supported.</source>
        <translation>Υποστηρίζονται μόνο τα σύμβολα %TITLE% και %ARTIST%.</translation>
    </message>
    <message>
        <source>Accessibility Permission Required</source>
        <translation>Απαιτείται άδεια προσβασιμότητας</translation>
    </message>
    <message>
        <source>Please grant accessibility permission to the application to update the song from window titles.

 After granting the permission, please click on the Update List button.</source>
        <translation>Παραχωρήστε άδεια προσβασιμότητας στην εφαρμογή για να ενημερώνεται το τραγούδι από τους τίτλους παραθύρων.

Αφού παραχωρήσετε την άδεια, κάντε κλικ στο κουμπί «Ενημέρωση λίστας».</translation>
    </message>
    <message>
        <source>Select Song File</source>
        <translation>Επιλογή αρχείου τραγουδιού</translation>
    </message>
    <message>
        <source>Invalid Port</source>
        <translation>Μη έγκυρη θύρα</translation>
    </message>
    <message>
        <source>Port must be between 1 and 65535.</source>
        <translation>Η θύρα πρέπει να είναι μεταξύ 1 και 65535.</translation>
    </message>
</context>
<context>
    <name>SoundboardButton</name>
    <message>
        <source>Pad %1, empty</source>
        <translation>Πλήκτρο %1, κενό</translation>
    </message>
    <message>
        <source>Pad %1: %2</source>
        <translation>Πλήκτρο %1: %2</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Σύνδεση...</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Αναπαράγεται</translation>
    </message>
    <message>
        <source>Analyzing...</source>
        <translation>Ανάλυση...</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Ροή</translation>
    </message>
    <message>
        <source>Clear Pad</source>
        <translation>Εκκαθάριση πλήκτρου</translation>
    </message>
    <message>
        <source>Cannot Load Multiple Tracks</source>
        <translation>Δεν φορτώνονται πολλά κομμάτια</translation>
    </message>
    <message>
        <source>A soundboard pad can only hold one track at a time. Please drag a single track.</source>
        <translation>Ένα πλήκτρο του πίνακα ήχων μπορεί να έχει μόνο ένα κομμάτι τη φορά. Σύρετε ένα μόνο κομμάτι.</translation>
    </message>
</context>
<context>
    <name>SoundboardWidget</name>
    <message>
        <source>Sound Board banks</source>
        <translation>Τράπεζες πίνακα ήχων</translation>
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
        <translation>Ενίσχυση κανονικοποίησης ακουστότητας που εφαρμόστηκε στο τελευταίο πλήκτρο που πατήθηκε</translation>
    </message>
    <message>
        <source>Enable to include the Sound Board in the live mix</source>
        <translation>Ενεργοποιήστε για να συμπεριληφθεί ο πίνακας ήχων στη ζωντανή μίξη</translation>
    </message>
    <message>
        <source>Sound Board live</source>
        <translation>Πίνακας ήχων ζωντανά</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Παρακολούθηση</translation>
    </message>
    <message>
        <source>Sound Board monitor</source>
        <translation>Παρακολούθηση πίνακα ήχων</translation>
    </message>
    <message>
        <source>Sound Board volume</source>
        <translation>Ένταση πίνακα ήχων</translation>
    </message>
    <message>
        <source>No monitor device selected</source>
        <translation>Δεν έχει επιλεγεί συσκευή παρακολούθησης</translation>
    </message>
    <message>
        <source>%1, stopped</source>
        <translation>%1, σταμάτησε</translation>
    </message>
    <message>
        <source>%1, cancelled</source>
        <translation>%1, ακυρώθηκε</translation>
    </message>
    <message>
        <source>%1, still analyzing</source>
        <translation>%1, αναλύεται ακόμη</translation>
    </message>
    <message>
        <source>%1, could not be opened</source>
        <translation>%1, δεν ήταν δυνατό να ανοίξει</translation>
    </message>
    <message>
        <source>%1, connecting</source>
        <translation>%1, σύνδεση</translation>
    </message>
    <message>
        <source>%1, playing</source>
        <translation>%1, αναπαράγεται</translation>
    </message>
    <message>
        <source>%1, finished</source>
        <translation>%1, ολοκληρώθηκε</translation>
    </message>
</context>
<context>
    <name>SslErrorPolicy</name>
    <message>
        <source>certificate is not yet valid</source>
        <translation>το πιστοποιητικό δεν ισχύει ακόμη</translation>
    </message>
    <message>
        <source>certificate has expired</source>
        <translation>το πιστοποιητικό έχει λήξει</translation>
    </message>
    <message>
        <source>self-signed certificate</source>
        <translation>αυτο-υπογεγραμμένο πιστοποιητικό</translation>
    </message>
    <message>
        <source>certificate is not trusted (unknown or untrusted CA)</source>
        <translation>το πιστοποιητικό δεν είναι αξιόπιστο (άγνωστη ή μη αξιόπιστη αρχή πιστοποίησης)</translation>
    </message>
    <message>
        <source>host name does not match the certificate</source>
        <translation>το όνομα κεντρικού υπολογιστή δεν ταιριάζει με το πιστοποιητικό</translation>
    </message>
</context>
<context>
    <name>StartupSequence</name>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Cannot resolve directory for storing logs.</source>
        <translation>Δεν είναι δυνατός ο προσδιορισμός του καταλόγου αποθήκευσης αρχείων καταγραφής.</translation>
    </message>
    <message>
        <source>Cannot create directory for storing logs.</source>
        <translation>Δεν είναι δυνατή η δημιουργία του καταλόγου αποθήκευσης αρχείων καταγραφής.</translation>
    </message>
    <message>
        <source>Log file path is empty. Log will not be saved.</source>
        <translation>Η διαδρομή του αρχείου καταγραφής είναι κενή. Η καταγραφή δεν θα αποθηκευτεί.</translation>
    </message>
    <message>
        <source>Cannot initialize log file %1. Log will not be saved (%2).</source>
        <translation>Δεν είναι δυνατή η προετοιμασία του αρχείου καταγραφής %1. Η καταγραφή δεν θα αποθηκευτεί (%2).</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>The Shift key was pressed during startup.

Do you want to create a new config file?

This will overwrite the existing config file!</source>
        <translation>Το πλήκτρο Shift ήταν πατημένο κατά την εκκίνηση.

Θέλετε να δημιουργήσετε νέο αρχείο ρυθμίσεων;

Αυτό θα αντικαταστήσει το υπάρχον αρχείο ρυθμίσεων!</translation>
    </message>
    <message>
        <source>Create New Config File</source>
        <translation>Δημιουργία νέου αρχείου ρυθμίσεων</translation>
    </message>
    <message>
        <source>The settings could not be loaded or saved:
%1</source>
        <translation>Δεν ήταν δυνατή η φόρτωση ή η αποθήκευση των ρυθμίσεων:
%1</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Δοκιμή ξανά</translation>
    </message>
    <message>
        <source>Locate library...</source>
        <translation>Εντοπισμός βιβλιοθήκης...</translation>
    </message>
    <message>
        <source>Continue without it</source>
        <translation>Συνέχεια χωρίς αυτήν</translation>
    </message>
    <message>
        <source>Start new library</source>
        <translation>Νέα βιβλιοθήκη</translation>
    </message>
    <message>
        <source>Close ORVIX</source>
        <translation>Κλείσιμο του ORVIX</translation>
    </message>
    <message>
        <source>The Audio Player library could not be found.

The configured library folder is not available:

%1

</source>
        <translation>Η βιβλιοθήκη του αναπαραγωγέα ήχου δεν βρέθηκε.

Ο ρυθμισμένος φάκελος βιβλιοθήκης δεν είναι διαθέσιμος:

%1

</translation>
    </message>
    <message>
        <source>If your library is on an external drive, connect it and choose &quot;Try again&quot; or &quot;Locate library&quot;. You can also continue without it: tracks that were copied into the library cannot be played until the folder is available again.</source>
        <translation>Αν η βιβλιοθήκη σας βρίσκεται σε εξωτερικό δίσκο, συνδέστε τον και επιλέξτε «Δοκιμή ξανά» ή «Εντοπισμός βιβλιοθήκης». Μπορείτε επίσης να συνεχίσετε χωρίς αυτήν: τα κομμάτια που αντιγράφηκαν στη βιβλιοθήκη δεν μπορούν να παίξουν μέχρι να γίνει ξανά διαθέσιμος ο φάκελος.</translation>
    </message>
    <message>
        <source>If your library is on an external drive, connect it and choose &quot;Try again&quot; or &quot;Locate library&quot;. You can also start a new, empty library in the default location.</source>
        <translation>Αν η βιβλιοθήκη σας βρίσκεται σε εξωτερικό δίσκο, συνδέστε τον και επιλέξτε «Δοκιμή ξανά» ή «Εντοπισμός βιβλιοθήκης». Μπορείτε επίσης να ξεκινήσετε μια νέα, κενή βιβλιοθήκη στην προεπιλεγμένη θέση.</translation>
    </message>
    <message>
        <source>Audio Player library not found</source>
        <translation>Η βιβλιοθήκη του αναπαραγωγέα ήχου δεν βρέθηκε</translation>
    </message>
    <message>
        <source>Locate library folder</source>
        <translation>Εντοπισμός φακέλου βιβλιοθήκης</translation>
    </message>
    <message>
        <source>No new configuration was made: the settings file %1 could not be copied first (%2).</source>
        <translation>Δεν δημιουργήθηκε νέα διαμόρφωση: το αρχείο ρυθμίσεων %1 δεν ήταν δυνατό να αντιγραφεί πρώτα (%2).</translation>
    </message>
</context>
<context>
    <name>StationClientFactory</name>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>ORVIX went into an unrecoverable state and will shutdown now.</source>
        <translation>Το ORVIX βρέθηκε σε μη ανακτήσιμη κατάσταση και θα τερματιστεί τώρα.</translation>
    </message>
    <message>
        <source>Encoder %1 contains invalid codec</source>
        <translation>Ο κωδικοποιητής %1 περιέχει μη έγκυρο codec</translation>
    </message>
    <message>
        <source>Encoder %1 could not be initialized</source>
        <translation>Δεν ήταν δυνατή η προετοιμασία του κωδικοποιητή %1</translation>
    </message>
</context>
<context>
    <name>StationService</name>
    <message>
        <source>Station: %1

</source>
        <translation>Σταθμός: %1

</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Η σύνδεση απέτυχε</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>No Station found</source>
        <translation>Δεν βρέθηκε σταθμός</translation>
    </message>
    <message>
        <source>Server %1 is used by multiple Stations.
Please assure that each Station has a different server assigned in the Station Manager.</source>
        <translation>Ο διακομιστής %1 χρησιμοποιείται από πολλούς σταθμούς.
Βεβαιωθείτε ότι σε κάθε σταθμό έχει αντιστοιχιστεί διαφορετικός διακομιστής στη Διαχείριση σταθμών.</translation>
    </message>
    <message>
        <source>All stations are already connected</source>
        <translation>Όλοι οι σταθμοί είναι ήδη συνδεδεμένοι</translation>
    </message>
    <message>
        <source>No station is enabled</source>
        <translation>Κανένας σταθμός δεν είναι ενεργοποιημένος</translation>
    </message>
    <message>
        <source>The audio processing chain is not ready. Please open the Audio Settings and apply a valid audio configuration.</source>
        <translation>Η αλυσίδα επεξεργασίας ήχου δεν είναι έτοιμη. Ανοίξτε τις Ρυθμίσεις ήχου και εφαρμόστε μια έγκυρη διαμόρφωση ήχου.</translation>
    </message>
    <message>
        <source>No servers configured</source>
        <translation>Δεν έχουν ρυθμιστεί διακομιστές</translation>
    </message>
    <message>
        <source>In order to go live you need to add a server in the Server Manager first.
</source>
        <translation>Για να βγείτε στον αέρα, πρέπει πρώτα να προσθέσετε διακομιστή στη Διαχείριση διακομιστών.
</translation>
    </message>
    <message>
        <source>Open Server Manager</source>
        <translation>Άνοιγμα διαχείρισης διακομιστών</translation>
    </message>
    <message>
        <source>No encoders available.
Please add an encoder first.</source>
        <translation>Δεν υπάρχουν διαθέσιμοι κωδικοποιητές.
Προσθέστε πρώτα έναν κωδικοποιητή.</translation>
    </message>
    <message>
        <source>Open Encoder Manager</source>
        <translation>Άνοιγμα διαχείρισης κωδικοποιητών</translation>
    </message>
    <message>
        <source>No server selected for station %1.
Please select a server before going live.</source>
        <translation>Δεν έχει επιλεγεί διακομιστής για τον σταθμό %1.
Επιλέξτε διακομιστή πριν βγείτε στον αέρα.</translation>
    </message>
    <message>
        <source>Open Station Manager</source>
        <translation>Άνοιγμα διαχείρισης σταθμών</translation>
    </message>
    <message>
        <source>The encoder &quot;%1&quot; uses the WAV codec which can only be used for recording, not for streaming.
Please select a different encoder for station %2.</source>
        <translation>Ο κωδικοποιητής «%1» χρησιμοποιεί τον codec WAV, που μπορεί να χρησιμοποιηθεί μόνο για εγγραφή, όχι για μετάδοση.
Επιλέξτε διαφορετικό κωδικοποιητή για τον σταθμό %2.</translation>
    </message>
    <message>
        <source>RTMP requires the AAC encoder</source>
        <translation>Το RTMP απαιτεί τον κωδικοποιητή AAC</translation>
    </message>
    <message>
        <source>RTMP streaming only supports the AAC codec, but the encoder &quot;%1&quot; uses a different codec.
MP3, Ogg Vorbis, Opus and FLAC are not supported.

Please pair station %2 with an AAC encoder preset (open the Encoder Manager and create one if needed).</source>
        <translation>Η μετάδοση RTMP υποστηρίζει μόνο τον codec AAC, αλλά ο κωδικοποιητής «%1» χρησιμοποιεί διαφορετικό codec.
Τα MP3, Ogg Vorbis, Opus και FLAC δεν υποστηρίζονται.

Συνδυάστε τον σταθμό %2 με προρρύθμιση κωδικοποιητή AAC (ανοίξτε τη Διαχείριση κωδικοποιητών και δημιουργήστε μία αν χρειάζεται).</translation>
    </message>
    <message>
        <source>Failed to setup encoder %1 for Station %2.</source>
        <translation>Αποτυχία ρύθμισης του κωδικοποιητή %1 για τον σταθμό %2.</translation>
    </message>
    <message>
        <source>Failed to initialize encoder %1 for Station %2.</source>
        <translation>Αποτυχία προετοιμασίας του κωδικοποιητή %1 για τον σταθμό %2.</translation>
    </message>
    <message>
        <source>Failed to setup server %1 for Station %2</source>
        <translation>Αποτυχία ρύθμισης του διακομιστή %1 για τον σταθμό %2</translation>
    </message>
    <message>
        <source>ORVIX Link server rejected the connection:
%1</source>
        <translation>Ο διακομιστής ORVIX Link απέρριψε τη σύνδεση:
%1</translation>
    </message>
    <message>
        <source>Connection to server %1 failed.

</source>
        <translation>Η σύνδεση με τον διακομιστή %1 απέτυχε.

</translation>
    </message>
    <message>
        <source>Reason:
Wrong password or username supplied.</source>
        <translation>Αιτία:
Δόθηκε λάθος κωδικός πρόσβασης ή όνομα χρήστη.</translation>
    </message>
    <message>
        <source>Mount point is already in use.</source>
        <translation>Το σημείο προσάρτησης χρησιμοποιείται ήδη.</translation>
    </message>
    <message>
        <source>The server returned an unexpected answer. See below message for details

</source>
        <translation>Ο διακομιστής επέστρεψε μη αναμενόμενη απάντηση. Δείτε το παρακάτω μήνυμα για λεπτομέρειες

</translation>
    </message>
    <message>
        <source>Connection to server %1 timed out.

</source>
        <translation>Λήξη χρόνου σύνδεσης με τον διακομιστή %1.

</translation>
    </message>
    <message>
        <source>Failed!

A connection could be established but the server closed the connection without sending a response.

</source>
        <translation>Αποτυχία!

Η σύνδεση έγινε, αλλά ο διακομιστής την έκλεισε χωρίς να στείλει απάντηση.

</translation>
    </message>
    <message>
        <source>This can happen if you are trying to connect to a SSL/TLS server but encryption is disabled.
</source>
        <translation>Αυτό μπορεί να συμβεί αν προσπαθείτε να συνδεθείτε σε διακομιστή SSL/TLS ενώ η κρυπτογράφηση είναι απενεργοποιημένη.
</translation>
    </message>
    <message>
        <source>Please enable TLS/SSL encryption and try again.

</source>
        <translation>Ενεργοποιήστε την κρυπτογράφηση TLS/SSL και δοκιμάστε ξανά.

</translation>
    </message>
    <message>
        <source>This can happen if you are trying to connect to a Shoutcast 1 server which is already in use.

</source>
        <translation>Αυτό μπορεί να συμβεί αν προσπαθείτε να συνδεθείτε σε διακομιστή Shoutcast 1 που χρησιμοποιείται ήδη.

</translation>
    </message>
    <message>
        <source>Error details:
%1</source>
        <translation>Λεπτομέρειες σφάλματος:
%1</translation>
    </message>
    <message>
        <source>Could not establish a connection to server %1.

</source>
        <translation>Δεν ήταν δυνατή η σύνδεση με τον διακομιστή %1.

</translation>
    </message>
    <message>
        <source>Please check the server address and port settings.

</source>
        <translation>Ελέγξτε τις ρυθμίσεις διεύθυνσης και θύρας του διακομιστή.

</translation>
    </message>
    <message>
        <source>Note: RTMPS often uses a different port than plain RTMP (commonly 443 instead of 1935). Verify the port with your streaming provider.

</source>
        <translation>Σημείωση: το RTMPS χρησιμοποιεί συχνά άλλη θύρα από το απλό RTMP (συνήθως 443 αντί για 1935). Επιβεβαιώστε τη θύρα με τον πάροχο μετάδοσής σας.

</translation>
    </message>
    <message>
        <source>Playing outro, disconnecting afterwards</source>
        <translation>Παίζει το κλείσιμο, αποσύνδεση στη συνέχεια</translation>
    </message>
    <message>
        <source>No station is connected</source>
        <translation>Κανένας σταθμός δεν είναι συνδεδεμένος</translation>
    </message>
    <message>
        <source>Disconnect All</source>
        <translation>Αποσύνδεση όλων</translation>
    </message>
    <message>
        <source>Do you really want to disconnect all stations?</source>
        <translation>Θέλετε σίγουρα να αποσυνδέσετε όλους τους σταθμούς;</translation>
    </message>
    <message>
        <source>The password of server &quot;%1&quot; waits for the keyring: the desktop&apos;s keyring is locked. Station %2 connects as soon as it is unlocked.</source>
        <translation>Ο κωδικός πρόσβασης του διακομιστή «%1» περιμένει την κλειδοθήκη: η κλειδοθήκη της επιφάνειας εργασίας είναι κλειδωμένη. Ο σταθμός %2 συνδέεται μόλις ξεκλειδωθεί.</translation>
    </message>
    <message>
        <source>The password of server &quot;%1&quot; waits for the keyring: it is in the desktop&apos;s keyring, which this session cannot reach. Station %2 connects as soon as the password can be read.</source>
        <translation>Ο κωδικός πρόσβασης του διακομιστή «%1» περιμένει την κλειδοθήκη: βρίσκεται στην κλειδοθήκη της επιφάνειας εργασίας, την οποία αυτή η συνεδρία δεν μπορεί να φτάσει. Ο σταθμός %2 συνδέεται μόλις ο κωδικός μπορεί να διαβαστεί.</translation>
    </message>
    <message>
        <source>The desktop&apos;s secret store no longer holds the password of server &quot;%1&quot;. Enter it again in the Server Manager to connect station %2.</source>
        <translation>Η αποθήκη μυστικών της επιφάνειας εργασίας δεν περιέχει πλέον τον κωδικό πρόσβασης του διακομιστή «%1». Εισαγάγετέ τον ξανά στη διαχείριση διακομιστών για να συνδεθεί ο σταθμός %2.</translation>
    </message>
    <message>
        <source>The password of server &quot;%1&quot; cannot be opened: the key file beside the settings file is missing or is not its own. Station %2 connects as soon as the key file is back.</source>
        <translation>Ο κωδικός πρόσβασης του διακομιστή «%1» δεν μπορεί να ανοιχτεί: το αρχείο κλειδιού δίπλα στο αρχείο ρυθμίσεων λείπει ή δεν είναι δικό του. Ο σταθμός %2 συνδέεται μόλις επιστρέψει το αρχείο κλειδιού.</translation>
    </message>
    <message>
        <source>Not on air yet: %1. Trying again by itself.</source>
        <translation>Δεν είναι ακόμη στον αέρα: %1. Γίνεται νέα προσπάθεια αυτόματα.</translation>
    </message>
</context>
<context>
    <name>StationStatusWidget</name>
    <message>
        <source>Bring the Main Window to the front</source>
        <translation>Μεταφορά του κύριου παραθύρου στο προσκήνιο</translation>
    </message>
    <message>
        <source>Show main window</source>
        <translation>Εμφάνιση κύριου παραθύρου</translation>
    </message>
    <message>
        <source>Connect all enabled stations</source>
        <translation>Σύνδεση όλων των ενεργοποιημένων σταθμών</translation>
    </message>
    <message>
        <source>Connect All</source>
        <translation>Σύνδεση όλων</translation>
    </message>
    <message>
        <source>Disconnect all stations</source>
        <translation>Αποσύνδεση όλων των σταθμών</translation>
    </message>
    <message>
        <source>Disconnect All</source>
        <translation>Αποσύνδεση όλων</translation>
    </message>
    <message>
        <source>Overall station status</source>
        <translation>Συνολική κατάσταση σταθμών</translation>
    </message>
    <message>
        <source>Number of connected stations</source>
        <translation>Αριθμός συνδεδεμένων σταθμών</translation>
    </message>
    <message>
        <source>Stations: 0 / 0</source>
        <translation>Σταθμοί: 0 / 0</translation>
    </message>
    <message>
        <source>Total number of listeners</source>
        <translation>Συνολικός αριθμός ακροατών</translation>
    </message>
    <message>
        <source>Listeners: N/A</source>
        <translation>Ακροατές: Μ/Δ</translation>
    </message>
    <message>
        <source>Bring the Audio Mixer to the front</source>
        <translation>Μεταφορά του μίκτη ήχου στο προσκήνιο</translation>
    </message>
    <message>
        <source>Show mixer</source>
        <translation>Εμφάνιση μίκτη</translation>
    </message>
    <message>
        <source>Open Audio Player Settings</source>
        <translation>Άνοιγμα ρυθμίσεων αναπαραγωγέα ήχου</translation>
    </message>
    <message>
        <source>Audio Player settings</source>
        <translation>Ρυθμίσεις αναπαραγωγέα ήχου</translation>
    </message>
    <message>
        <source>Stations: %1 / %2</source>
        <translation>Σταθμοί: %1 / %2</translation>
    </message>
    <message>
        <source>Stations: none active</source>
        <translation>Σταθμοί: κανένας ενεργός</translation>
    </message>
    <message>
        <source>Listeners: %1</source>
        <translation>Ακροατές: %1</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Σύνδεση...</translation>
    </message>
    <message>
        <source>Some stations connected</source>
        <translation>Ορισμένοι σταθμοί συνδεδεμένοι</translation>
    </message>
    <message>
        <source>All stations connected</source>
        <translation>Όλοι οι σταθμοί συνδεδεμένοι</translation>
    </message>
    <message>
        <source>Station status: %1</source>
        <translation>Κατάσταση σταθμών: %1</translation>
    </message>
</context>
<context>
    <name>StationTable</name>
    <message>
        <source>Stations</source>
        <translation>Σταθμοί</translation>
    </message>
    <message>
        <source>The station list was saved. It takes effect once all stations are offline.</source>
        <translation>Η λίστα σταθμών αποθηκεύτηκε. Θα ισχύσει μόλις όλοι οι σταθμοί είναι εκτός σύνδεσης.</translation>
    </message>
</context>
<context>
    <name>StreamSettingsPage</name>
    <message>
        <source>Stream Settings</source>
        <translation>Ρυθμίσεις ροής</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Μετάδοση</translation>
    </message>
    <message>
        <source>Automatically start streaming on app launch</source>
        <translation>Αυτόματη έναρξη μετάδοσης κατά την εκκίνηση της εφαρμογής</translation>
    </message>
    <message>
        <source>Start streaming when a signal is detected</source>
        <translation>Έναρξη μετάδοσης όταν ανιχνευθεί σήμα</translation>
    </message>
    <message>
        <source>Stop streaming when silence is detected</source>
        <translation>Διακοπή μετάδοσης όταν ανιχνευθεί σιωπή</translation>
    </message>
    <message>
        <source>Show listener stats if available</source>
        <translation>Εμφάνιση στατιστικών ακροατών αν είναι διαθέσιμα</translation>
    </message>
    <message>
        <source>Listener stats update interval</source>
        <translation>Διάστημα ενημέρωσης στατιστικών ακροατών</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Reconnect delay</source>
        <translation>Καθυστέρηση επανασύνδεσης</translation>
    </message>
    <message>
        <source>Reconnect Mode</source>
        <translation>Λειτουργία επανασύνδεσης</translation>
    </message>
    <message>
        <source>Reconnect mode</source>
        <translation>Λειτουργία επανασύνδεσης</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Ποτέ</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονική</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Πάντα</translation>
    </message>
    <message>
        <source>Ask before disconnecting all stations with the keyboard shortcut</source>
        <translation>Ερώτηση πριν από την αποσύνδεση όλων των σταθμών με τη συντόμευση πληκτρολογίου</translation>
    </message>
    <message>
        <source>When enabled, the Disconnect All keyboard shortcut asks for confirmation before disconnecting.</source>
        <translation>Όταν είναι ενεργό, η συντόμευση «Αποσύνδεση όλων» ζητά επιβεβαίωση πριν από την αποσύνδεση.</translation>
    </message>
    <message>
        <source>On-air audio</source>
        <translation>Ήχος στον αέρα</translation>
    </message>
    <message>
        <source>Play intro file after connecting</source>
        <translation>Αναπαραγωγή αρχείου εισαγωγής μετά τη σύνδεση</translation>
    </message>
    <message>
        <source>Intro file path</source>
        <translation>Διαδρομή αρχείου εισαγωγής</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Επιλογή</translation>
    </message>
    <message>
        <source>Choose intro file</source>
        <translation>Επιλογή αρχείου εισαγωγής</translation>
    </message>
    <message>
        <source>Play outro file before disconnecting</source>
        <translation>Αναπαραγωγή αρχείου κλεισίματος πριν από την αποσύνδεση</translation>
    </message>
    <message>
        <source>Outro file path</source>
        <translation>Διαδρομή αρχείου κλεισίματος</translation>
    </message>
    <message>
        <source>Choose outro file</source>
        <translation>Επιλογή αρχείου κλεισίματος</translation>
    </message>
    <message>
        <source>Mute all other audio sources while playing</source>
        <translation>Σίγαση όλων των άλλων πηγών ήχου κατά την αναπαραγωγή</translation>
    </message>
    <message>
        <source>Ask before disconnecting all stations with %1</source>
        <translation>Ερώτηση πριν από την αποσύνδεση όλων των σταθμών με %1</translation>
    </message>
    <message>
        <source>Select audio file</source>
        <translation>Επιλογή αρχείου ήχου</translation>
    </message>
    <message>
        <source>Audio Files (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;All Files (*)</source>
        <translation>Αρχεία ήχου (*.mp3 *.flac *.wav *.aac *.ogg *.m4a *.opus *.wma *.aiff *.aif *.alac *.ape *.wv);;Όλα τα αρχεία (*)</translation>
    </message>
</context>
<context>
    <name>StreamUrlEntries</name>
    <message>
        <source>Add URL to Library</source>
        <translation>Προσθήκη URL στη βιβλιοθήκη</translation>
    </message>
    <message>
        <source>The Title identifies this station.</source>
        <translation>Ο τίτλος προσδιορίζει αυτόν τον σταθμό.</translation>
    </message>
    <message>
        <source>The URL can be an audio stream, a music file, or a station playlist (.m3u / .pls).</source>
        <translation>Το URL μπορεί να είναι ροή ήχου, αρχείο μουσικής ή λίστα αναπαραγωγής σταθμού (.m3u / .pls).</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Τίτλος:</translation>
    </message>
    <message>
        <source>Audio URL:</source>
        <translation>URL ήχου:</translation>
    </message>
    <message>
        <source>Please enter a valid http:// or https:// audio URL.</source>
        <translation>Εισαγάγετε ένα έγκυρο URL ήχου http:// ή https://.</translation>
    </message>
    <message>
        <source>Checking URL...</source>
        <translation>Έλεγχος URL...</translation>
    </message>
    <message>
        <source>Could not open this URL as an audio stream. Please check it and try again.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα αυτού του URL ως ροής ήχου. Ελέγξτε το και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Add URL Failed</source>
        <translation>Η προσθήκη URL απέτυχε</translation>
    </message>
    <message>
        <source>That URL is already in the library.</source>
        <translation>Αυτό το URL υπάρχει ήδη στη βιβλιοθήκη.</translation>
    </message>
    <message>
        <source>Added URL &quot;%1&quot; to the library.</source>
        <translation>Το URL «%1» προστέθηκε στη βιβλιοθήκη.</translation>
    </message>
    <message>
        <source>Failed to open the audio library.</source>
        <translation>Αποτυχία ανοίγματος της βιβλιοθήκης ήχου.</translation>
    </message>
    <message>
        <source>Cannot replace the active show deck. Load the URL on the other deck, or stop the show first.</source>
        <translation>Δεν είναι δυνατή η αντικατάσταση του ενεργού deck της εκπομπής. Φορτώστε το URL στο άλλο deck ή σταματήστε πρώτα την εκπομπή.</translation>
    </message>
    <message>
        <source>Loaded URL on %1. Press Play to connect.</source>
        <translation>Το URL φορτώθηκε στο %1. Πατήστε Αναπαραγωγή για σύνδεση.</translation>
    </message>
    <message>
        <source>Could not add URL to the library: %1</source>
        <translation>Δεν ήταν δυνατή η προσθήκη του URL στη βιβλιοθήκη: %1</translation>
    </message>
    <message>
        <source>Loaded URL &quot;%1&quot; into Sound Board (Bank %2, Pad %3).</source>
        <translation>Το URL «%1» φορτώθηκε στον πίνακα ήχων (τράπεζα %2, πλήκτρο %3).</translation>
    </message>
    <message>
        <source>Connected to the URL on %1.</source>
        <translation>Συνδέθηκε με το URL στο %1.</translation>
    </message>
    <message>
        <source>Could not open the URL on %1.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του URL στο %1.</translation>
    </message>
    <message>
        <source>Could Not Open URL</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του URL</translation>
    </message>
    <message>
        <source>This URL names no server. Please enter it as http://server:port/path.</source>
        <translation>Αυτό το URL δεν ορίζει διακομιστή. Εισαγάγετέ το ως http://διακομιστής:θύρα/διαδρομή.</translation>
    </message>
</context>
<context>
    <name>StreamerWidget</name>
    <message>
        <source>Stream Status</source>
        <translation>Κατάσταση ροής</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Προγραμματισμένο</translation>
    </message>
    <message>
        <source>%1: connected</source>
        <translation>%1: συνδέθηκε</translation>
    </message>
    <message>
        <source>%1: connection lost, reconnecting</source>
        <translation>%1: η σύνδεση χάθηκε, επανασύνδεση</translation>
    </message>
    <message>
        <source>%1: disconnected</source>
        <translation>%1: αποσυνδέθηκε</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>On Air</source>
        <translation>Στον αέρα</translation>
    </message>
    <message>
        <source>Stream Time</source>
        <translation>Χρόνος ροής</translation>
    </message>
    <message>
        <source>Stream Data</source>
        <translation>Δεδομένα ροής</translation>
    </message>
    <message>
        <source>Station is not offline</source>
        <translation>Ο σταθμός δεν είναι εκτός σύνδεσης</translation>
    </message>
    <message>
        <source>Please disconnect the Station before disabling it.</source>
        <translation>Αποσυνδέστε τον σταθμό πριν τον απενεργοποιήσετε.</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Μ/Δ</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Αναμονή</translation>
    </message>
</context>
<context>
    <name>StreamerWindow</name>
    <message>
        <source>ORVIX Station Manager</source>
        <translation>ORVIX Διαχείριση σταθμών</translation>
    </message>
    <message>
        <source>Station List</source>
        <translation>Λίστα σταθμών</translation>
    </message>
    <message>
        <source>Sort by name (A-Z)</source>
        <translation>Ταξινόμηση κατά όνομα (Α-Ω)</translation>
    </message>
    <message>
        <source>Sort stations by name (A-Z)</source>
        <translation>Ταξινόμηση σταθμών κατά όνομα (Α-Ω)</translation>
    </message>
    <message>
        <source>Sort by name (Z-A)</source>
        <translation>Ταξινόμηση κατά όνομα (Ω-Α)</translation>
    </message>
    <message>
        <source>Sort stations by name (Z-A)</source>
        <translation>Ταξινόμηση σταθμών κατά όνομα (Ω-Α)</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Σταθμοί</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Add new Station</source>
        <translation>Προσθήκη νέου σταθμού</translation>
    </message>
    <message>
        <source>Add station</source>
        <translation>Προσθήκη σταθμού</translation>
    </message>
    <message>
        <source>Duplicate Station</source>
        <translation>Αντιγραφή σταθμού</translation>
    </message>
    <message>
        <source>Duplicate station</source>
        <translation>Αντιγραφή σταθμού</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Delete selected Station</source>
        <translation>Διαγραφή επιλεγμένου σταθμού</translation>
    </message>
    <message>
        <source>Delete station</source>
        <translation>Διαγραφή σταθμού</translation>
    </message>
    <message>
        <source>Station Name</source>
        <translation>Όνομα σταθμού</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Διακομιστής</translation>
    </message>
    <message>
        <source>Select server</source>
        <translation>Επιλογή διακομιστή</translation>
    </message>
    <message>
        <source>Open Server Manager</source>
        <translation>Άνοιγμα διαχείρισης διακομιστών</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Κωδικοποιητής</translation>
    </message>
    <message>
        <source>Select encoder</source>
        <translation>Επιλογή κωδικοποιητή</translation>
    </message>
    <message>
        <source>Open Encoder Manager</source>
        <translation>Άνοιγμα διαχείρισης κωδικοποιητών</translation>
    </message>
    <message>
        <source>RTMP requires the AAC encoder. The selected encoder is not AAC — please choose an AAC encoder preset.</source>
        <translation>Το RTMP απαιτεί τον κωδικοποιητή AAC. Ο επιλεγμένος κωδικοποιητής δεν είναι AAC — επιλέξτε προρρύθμιση κωδικοποιητή AAC.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Αποθήκευση &amp;&amp; κλείσιμο</translation>
    </message>
    <message>
        <source>Station %1: the server &quot;%2&quot; no longer exists; it now uses &quot;%3&quot;.</source>
        <translation>Σταθμός %1: ο διακομιστής «%2» δεν υπάρχει πια· τώρα χρησιμοποιεί τον «%3».</translation>
    </message>
    <message>
        <source>Station %1: the encoder preset &quot;%2&quot; no longer exists; it now uses &quot;%3&quot;.</source>
        <translation>Σταθμός %1: η προρρύθμιση κωδικοποιητή «%2» δεν υπάρχει πια· τώρα χρησιμοποιεί την «%3».</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Check the station before you save.</source>
        <translation>Ελέγξτε τον σταθμό πριν από την αποθήκευση.</translation>
    </message>
    <message>
        <source>New Station</source>
        <translation>Νέος σταθμός</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>At least one Station is required.</source>
        <translation>Απαιτείται τουλάχιστον ένας σταθμός.</translation>
    </message>
    <message>
        <source>%1 deleted. Selected: %2</source>
        <translation>Διαγράφηκε: %1. Επιλεγμένο: %2</translation>
    </message>
    <message>
        <source>Station name cannot be empty.</source>
        <translation>Το όνομα σταθμού δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <source>Station name %1 already exists.</source>
        <translation>Το όνομα σταθμού %1 υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Making changes to Station settings is not allowed while streaming.</source>
        <translation>Δεν επιτρέπονται αλλαγές στις ρυθμίσεις σταθμού κατά τη μετάδοση.</translation>
    </message>
    <message>
        <source>The station settings could not be written to the settings file:

%1</source>
        <translation>Δεν ήταν δυνατή η εγγραφή των ρυθμίσεων σταθμού στο αρχείο ρυθμίσεων:

%1</translation>
    </message>
</context>
<context>
    <name>TrackPropertiesDialog</name>
    <message>
        <source>Track Properties</source>
        <translation>Ιδιότητες κομματιού</translation>
    </message>
    <message>
        <source>Track properties</source>
        <translation>Ιδιότητες κομματιού</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Τίτλος:</translation>
    </message>
    <message>
        <source>Artist:</source>
        <translation>Καλλιτέχνης:</translation>
    </message>
    <message>
        <source>Album:</source>
        <translation>Άλμπουμ:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Διάρκεια:</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Codec:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Ρυθμός δειγματοληψίας:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Κανάλια:</translation>
    </message>
    <message>
        <source>Bit Depth:</source>
        <translation>Βάθος bit:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Μέγεθος αρχείου:</translation>
    </message>
    <message>
        <source>Date Added:</source>
        <translation>Ημερομηνία προσθήκης:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Διαδρομή:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Αποθήκευση:</translation>
    </message>
    <message>
        <source>Tags &amp;&amp; Comment</source>
        <translation>Ετικέτες &amp;&amp; σχόλιο</translation>
    </message>
    <message>
        <source>All library tags</source>
        <translation>Όλες οι ετικέτες της βιβλιοθήκης</translation>
    </message>
    <message>
        <source>New Tag...</source>
        <translation>Νέα ετικέτα...</translation>
    </message>
    <message>
        <source>Delete from Library...</source>
        <translation>Διαγραφή από τη βιβλιοθήκη...</translation>
    </message>
    <message>
        <source>→</source>
        <translation>→</translation>
    </message>
    <message>
        <source>Assign selected tags to this track</source>
        <translation>Αντιστοίχιση των επιλεγμένων ετικετών σε αυτό το κομμάτι</translation>
    </message>
    <message>
        <source>Assign selected tag to this track</source>
        <translation>Αντιστοίχιση της επιλεγμένης ετικέτας σε αυτό το κομμάτι</translation>
    </message>
    <message>
        <source>←</source>
        <translation>←</translation>
    </message>
    <message>
        <source>Unassign selected tags from this track</source>
        <translation>Κατάργηση αντιστοίχισης των επιλεγμένων ετικετών από αυτό το κομμάτι</translation>
    </message>
    <message>
        <source>Remove selected tag from this track</source>
        <translation>Αφαίρεση της επιλεγμένης ετικέτας από αυτό το κομμάτι</translation>
    </message>
    <message>
        <source>This track&apos;s tags</source>
        <translation>Ετικέτες αυτού του κομματιού</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Σχόλιο:</translation>
    </message>
    <message>
        <source>Cue Points</source>
        <translation>Σημεία cue</translation>
    </message>
    <message>
        <source>Cue point waveform</source>
        <translation>Κυματομορφή σημείων cue</translation>
    </message>
    <message>
        <source>Preview always plays on the monitor output only, never on air.</source>
        <translation>Η προεπισκόπηση παίζει πάντα μόνο στην έξοδο παρακολούθησης, ποτέ στον αέρα.</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Αναπαραγωγή / Παύση</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Zoom: 100%</source>
        <translation>Ζουμ: 100%</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Επαναφορά ζουμ</translation>
    </message>
    <message>
        <source>Reset the waveform zoom to show the whole track</source>
        <translation>Επαναφορά του ζουμ κυματομορφής ώστε να φαίνεται όλο το κομμάτι</translation>
    </message>
    <message>
        <source>Cue points</source>
        <translation>Σημεία cue</translation>
    </message>
    <message>
        <source>Cue position:</source>
        <translation>Θέση cue:</translation>
    </message>
    <message>
        <source>Cue position</source>
        <translation>Θέση cue</translation>
    </message>
    <message>
        <source>Cue color:</source>
        <translation>Χρώμα cue:</translation>
    </message>
    <message>
        <source>Change color…</source>
        <translation>Αλλαγή χρώματος…</translation>
    </message>
    <message>
        <source>Add Cue…</source>
        <translation>Προσθήκη cue…</translation>
    </message>
    <message>
        <source>Remove Cue</source>
        <translation>Αφαίρεση cue</translation>
    </message>
    <message>
        <source>Remove cue point</source>
        <translation>Αφαίρεση σημείου cue</translation>
    </message>
    <message>
        <source>Reset Start / End to Automatic</source>
        <translation>Επαναφορά έναρξης / τέλους σε αυτόματα</translation>
    </message>
    <message>
        <source>Let ORVIX detect the Start and End cue points again instead of keeping the positions you set by hand</source>
        <translation>Το ORVIX να ανιχνεύσει ξανά τα σημεία cue έναρξης και τέλους αντί να κρατήσει τις θέσεις που ορίσατε με το χέρι</translation>
    </message>
    <message>
        <source>Loudness</source>
        <translation>Ακουστότητα</translation>
    </message>
    <message>
        <source>Integrated:</source>
        <translation>Ολοκληρωμένη:</translation>
    </message>
    <message>
        <source>True-peak:</source>
        <translation>True peak:</translation>
    </message>
    <message>
        <source>Re-measure</source>
        <translation>Νέα μέτρηση</translation>
    </message>
    <message>
        <source>Re-measure loudness</source>
        <translation>Νέα μέτρηση ακουστότητας</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Αποθήκευση &amp;&amp; κλείσιμο</translation>
    </message>
    <message>
        <source>Web URL</source>
        <translation>URL ιστού</translation>
    </message>
    <message>
        <source>Played from original location</source>
        <translation>Αναπαράγεται από την αρχική θέση</translation>
    </message>
    <message>
        <source>Copied into the library</source>
        <translation>Αντιγράφηκε στη βιβλιοθήκη</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>Δεν έχει μετρηθεί</translation>
    </message>
    <message>
        <source>Silent (-70 LUFS)</source>
        <translation>Σιωπή (-70 LUFS)</translation>
    </message>
    <message>
        <source>Silent</source>
        <translation>Σιωπή</translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation>Νέα ετικέτα</translation>
    </message>
    <message>
        <source>Tag name:</source>
        <translation>Όνομα ετικέτας:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Failed to create tag.</source>
        <translation>Αποτυχία δημιουργίας ετικέτας.</translation>
    </message>
    <message>
        <source>Permanently delete the tag &quot;%1&quot; from the library?
This will remove it from all tracks.</source>
        <translation>Οριστική διαγραφή της ετικέτας «%1» από τη βιβλιοθήκη;
Θα αφαιρεθεί από όλα τα κομμάτια.</translation>
    </message>
    <message numerus="yes">
        <source>Permanently delete %n selected tag(s) from the library?
This will remove them from all tracks.</source>
        <translation>
            <numerusform>Οριστική διαγραφή %n επιλεγμένης ετικέτας από τη βιβλιοθήκη;
Θα αφαιρεθεί από όλα τα κομμάτια.</numerusform>
            <numerusform>Οριστική διαγραφή %n επιλεγμένων ετικετών από τη βιβλιοθήκη;
Θα αφαιρεθούν από όλα τα κομμάτια.</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Tags from Library</source>
        <translation>Διαγραφή ετικετών από τη βιβλιοθήκη</translation>
    </message>
    <message numerus="yes">
        <source>Failed to delete %n tag(s) from the library: %1</source>
        <translation>
            <numerusform>Αποτυχία διαγραφής %n ετικέτας από τη βιβλιοθήκη: %1</numerusform>
            <numerusform>Αποτυχία διαγραφής %n ετικετών από τη βιβλιοθήκη: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cue Color</source>
        <translation>Χρώμα cue</translation>
    </message>
    <message>
        <source>Custom Cue...</source>
        <translation>Προσαρμοσμένο cue...</translation>
    </message>
    <message>
        <source>New Custom Cue</source>
        <translation>Νέο προσαρμοσμένο cue</translation>
    </message>
    <message>
        <source>Cue name:</source>
        <translation>Όνομα cue:</translation>
    </message>
    <message>
        <source>Custom Cue</source>
        <translation>Προσαρμοσμένο cue</translation>
    </message>
    <message>
        <source>Cannot Delete</source>
        <translation>Δεν είναι δυνατή η διαγραφή</translation>
    </message>
    <message>
        <source>The Start and End cue points cannot be deleted. Drag the marker or use the position field above to move them instead.</source>
        <translation>Τα σημεία cue έναρξης και τέλους δεν μπορούν να διαγραφούν. Σύρετε τον δείκτη ή χρησιμοποιήστε το πεδίο θέσης παραπάνω για να τα μετακινήσετε.</translation>
    </message>
    <message>
        <source>Zoom: %1%</source>
        <translation>Ζουμ: %1%</translation>
    </message>
    <message>
        <source>Warning:
The Start and End cue points are ignored during deck playback because &quot;Start deck playback at Start cue point&quot; and &quot;Stop deck playback at End cue point&quot; are disabled in Settings.</source>
        <translation>Προειδοποίηση:
Τα σημεία cue έναρξης και τέλους αγνοούνται κατά την αναπαραγωγή deck, επειδή τα «Έναρξη αναπαραγωγής deck στο σημείο cue έναρξης» και «Διακοπή αναπαραγωγής deck στο σημείο cue τέλους» είναι απενεργοποιημένα στις Ρυθμίσεις.</translation>
    </message>
    <message>
        <source>Warning:
The End cue point is ignored during deck playback because &quot;Stop deck playback at End cue point&quot; is disabled in Settings.</source>
        <translation>Προειδοποίηση:
Το σημείο cue τέλους αγνοείται κατά την αναπαραγωγή deck, επειδή το «Διακοπή αναπαραγωγής deck στο σημείο cue τέλους» είναι απενεργοποιημένο στις Ρυθμίσεις.</translation>
    </message>
    <message>
        <source>Warning:
The Start cue point is ignored during deck playback because &quot;Start deck playback at Start cue point&quot; is disabled in Settings.</source>
        <translation>Προειδοποίηση:
Το σημείο cue έναρξης αγνοείται κατά την αναπαραγωγή deck, επειδή το «Έναρξη αναπαραγωγής deck στο σημείο cue έναρξης» είναι απενεργοποιημένο στις Ρυθμίσεις.</translation>
    </message>
    <message>
        <source>Preview Unavailable</source>
        <translation>Η προεπισκόπηση δεν είναι διαθέσιμη</translation>
    </message>
    <message>
        <source>Preview playback requires a monitor device to be selected in the audio settings.</source>
        <translation>Η αναπαραγωγή προεπισκόπησης απαιτεί να έχει επιλεγεί συσκευή παρακολούθησης στις ρυθμίσεις ήχου.</translation>
    </message>
    <message>
        <source>Measuring...</source>
        <translation>Μέτρηση...</translation>
    </message>
    <message>
        <source>Measurement failed</source>
        <translation>Η μέτρηση απέτυχε</translation>
    </message>
</context>
<context>
    <name>TrackPropertiesEditor</name>
    <message>
        <source>Analyzing Track &quot;%1&quot; ...</source>
        <translation>Ανάλυση του κομματιού «%1» ...</translation>
    </message>
    <message>
        <source>Analyzing Track &quot;%1&quot; ... completed.</source>
        <translation>Ανάλυση του κομματιού «%1» ... ολοκληρώθηκε.</translation>
    </message>
    <message>
        <source>tags</source>
        <translation>ετικέτες</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>σχόλιο</translation>
    </message>
    <message>
        <source>cue points</source>
        <translation>σημεία cue</translation>
    </message>
    <message>
        <source>Could not store the %1 of &quot;%2&quot; in the library.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση στη βιβλιοθήκη: %1 του «%2».</translation>
    </message>
</context>
<context>
    <name>UpdateManager</name>
    <message>
        <source>No Update Available</source>
        <translation>Δεν υπάρχει διαθέσιμη ενημέρωση</translation>
    </message>
    <message>
        <source>You are using the latest version of %1.</source>
        <translation>Χρησιμοποιείτε την τελευταία έκδοση του %1.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Υπάρχει διαθέσιμη ενημέρωση</translation>
    </message>
    <message>
        <source>A new version of %1 is available!

</source>
        <translation>Μια νέα έκδοση του %1 είναι διαθέσιμη!

</translation>
    </message>
    <message>
        <source>Your version: %1
</source>
        <translation>Η έκδοσή σας: %1
</translation>
    </message>
    <message>
        <source>New version: %1
</source>
        <translation>Νέα έκδοση: %1
</translation>
    </message>
    <message>
        <source>Changes:</source>
        <translation>Αλλαγές:</translation>
    </message>
    <message>
        <source>Would you like to download the update?</source>
        <translation>Θέλετε να κατεβάσετε την ενημέρωση;</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Λήψη</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Version %1:</source>
        <translation>Έκδοση %1:</translation>
    </message>
</context>
<context>
    <name>Vst3EditorWindow</name>
    <message>
        <source> - ORVIX VST3 Editor</source>
        <translation> - ORVIX Επεξεργαστής VST3</translation>
    </message>
</context>
<context>
    <name>Vst3PluginHost</name>
    <message>
        <source>it is an instrument, not an effect</source>
        <translation>είναι όργανο, όχι εφέ</translation>
    </message>
    <message>
        <source>it has no main audio input and output</source>
        <translation>δεν έχει κύρια είσοδο και έξοδο ήχου</translation>
    </message>
    <message>
        <source>its audio ports carry control voltages only</source>
        <translation>οι θύρες ήχου του μεταφέρουν μόνο τάσεις ελέγχου</translation>
    </message>
    <message>
        <source>it takes more than two channels</source>
        <translation>απαιτεί περισσότερα από δύο κανάλια</translation>
    </message>
</context>
<context>
    <name>Vst3RackService</name>
    <message>
        <source>VST3 plugin not loaded</source>
        <translation>Το πρόσθετο VST3 δεν φορτώθηκε</translation>
    </message>
    <message>
        <source>ORVIX crashed while it loaded the VST3 plugin &quot;%1&quot; the last time.

The plugin stays in the plugin list of the Audio Effects window but is not loaded any more. To try it again, remove it from the list and add it again.</source>
        <translation>Το ORVIX κατέρρευσε την τελευταία φορά που φόρτωσε το πρόσθετο VST3 «%1».

Το πρόσθετο παραμένει στη λίστα πρόσθετων του παραθύρου Εφέ ήχου, αλλά δεν φορτώνεται πλέον. Για να το δοκιμάσετε ξανά, αφαιρέστε το από τη λίστα και προσθέστε το ξανά.</translation>
    </message>
    <message>
        <source>ORVIX crashed inside the VST3 plugin &quot;%1&quot; while it was running the last time.

The plugin stays in the plugin list of the Audio Effects window but is not loaded any more. To try it again, remove it from the list and add it again.</source>
        <translation>Το ORVIX κατέρρευσε την τελευταία φορά μέσα στο πρόσθετο VST3 «%1» ενώ αυτό λειτουργούσε.

Το πρόσθετο παραμένει στη λίστα πρόσθετων του παραθύρου Εφέ ήχου, αλλά δεν φορτώνεται πλέον. Για να το δοκιμάσετε ξανά, αφαιρέστε το από τη λίστα και προσθέστε το ξανά.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>These VST3 plugins of the audio effects rack are not active, and the sound passes them by:

%1</source>
        <translation>Αυτά τα πρόσθετα VST3 της αλυσίδας εφέ ήχου είναι ανενεργά και ο ήχος τα παρακάμπτει:

%1</translation>
    </message>
    <message>
        <source>VST3 plugin not active</source>
        <translation>Το πρόσθετο VST3 είναι ανενεργό</translation>
    </message>
    <message>
        <source>VST3 plugin too slow</source>
        <translation>Πολύ αργό πρόσθετο VST3</translation>
    </message>
    <message>
        <source>These VST3 plugins took longer than real time, and the broadcast lost audio while they ran:

%1

They are switched off, and the sound passes them by. Tick one in the Audio Effects window to try it again.</source>
        <translation>Αυτά τα πρόσθετα VST3 χρειάστηκαν περισσότερο από τον πραγματικό χρόνο, και η μετάδοση έχασε ήχο όσο λειτουργούσαν:

%1

Έχουν απενεργοποιηθεί και ο ήχος τα παρακάμπτει. Επιλέξτε ένα στο παράθυρο Εφέ ήχου για να το δοκιμάσετε ξανά.</translation>
    </message>
    <message>
        <source>VST3 plugin sent broken audio</source>
        <translation>Πρόσθετο VST3 έστειλε αλλοιωμένο ήχο</translation>
    </message>
    <message>
        <source>These VST3 plugins sent samples that are not numbers or far beyond full scale:

%1

The sound after them goes on: those samples are replaced by silence. A plugin that keeps sending them stays silent: switch it off in the Audio Effects window.</source>
        <translation>Αυτά τα πρόσθετα VST3 έστειλαν δείγματα που δεν είναι αριθμοί ή είναι πολύ πάνω από την πλήρη κλίμακα:

%1

Ο ήχος μετά από αυτά συνεχίζει: αυτά τα δείγματα αντικαθίστανται με σιωπή. Ένα πρόσθετο που συνεχίζει να τα στέλνει μένει σιωπηλό: απενεργοποιήστε το στο παράθυρο Εφέ ήχου.</translation>
    </message>
    <message>
        <source>VST3 plugin does not return</source>
        <translation>Το πρόσθετο VST3 δεν επιστρέφει</translation>
    </message>
    <message>
        <source>The VST3 plugin %1 does not return from processing and holds the audio thread. No audio reaches the stations and the recording, which keeps what it has so far. Save your work and restart ORVIX.</source>
        <translation>Το πρόσθετο VST3 %1 δεν επιστρέφει από την επεξεργασία και κρατά το νήμα ήχου. Κανένας ήχος δεν φτάνει στους σταθμούς και στην εγγραφή, η οποία κρατά ό,τι έχει ως τώρα. Αποθηκεύστε την εργασία σας και επανεκκινήστε το ORVIX.</translation>
    </message>
    <message>
        <source>VST3 plugin editor left closed</source>
        <translation>Ο επεξεργαστής του πρόσθετου VST3 έμεινε κλειστός</translation>
    </message>
    <message>
        <source>The editor of the VST3 plugin &quot;%1&quot; did not open the last time: ORVIX was ended while it waited for it.

The plugin runs, but its editor is left closed. To try it again, select the plugin in the Audio Effects window and click Show.</source>
        <translation>Ο επεξεργαστής του πρόσθετου VST3 «%1» δεν άνοιξε την τελευταία φορά: το ORVIX τερματίστηκε ενώ τον περίμενε.

Το πρόσθετο λειτουργεί, αλλά ο επεξεργαστής του μένει κλειστός. Για να το δοκιμάσετε ξανά, επιλέξτε το πρόσθετο στο παράθυρο Εφέ ήχου και πατήστε Εμφάνιση.</translation>
    </message>
    <message>
        <source>The VST3 plugin &quot;%1&quot; did not return from a call the last time (%2), and ORVIX was ended while it waited for it.

The plugin stays in the plugin list of the Audio Effects window but is not loaded any more. To try it again, remove it from the list and add it again.</source>
        <translation>Το πρόσθετο VST3 «%1» δεν επέστρεψε από μια κλήση την τελευταία φορά (%2), και το ORVIX τερματίστηκε ενώ το περίμενε.

Το πρόσθετο παραμένει στη λίστα πρόσθετων του παραθύρου Εφέ ήχου, αλλά δεν φορτώνεται πλέον. Για να το δοκιμάσετε ξανά, αφαιρέστε το από τη λίστα και προσθέστε το ξανά.</translation>
    </message>
    <message>
        <source>ORVIX froze while it loaded the VST3 plugin &quot;%1&quot; the last time (%2), and was ended while it waited for it.

The plugin stays in the plugin list of the Audio Effects window but is not loaded any more. To try it again, remove it from the list and add it again.</source>
        <translation>Το ORVIX πάγωσε την τελευταία φορά που φόρτωσε το πρόσθετο VST3 «%1» (%2) και τερματίστηκε ενώ το περίμενε.

Το πρόσθετο παραμένει στη λίστα πρόσθετων του παραθύρου Εφέ ήχου, αλλά δεν φορτώνεται πλέον. Για να το δοκιμάσετε ξανά, αφαιρέστε το από τη λίστα και προσθέστε το ξανά.</translation>
    </message>
    <message>
        <source>The editor of the VST3 plugin &quot;%1&quot; stopped answering the last time: it did not return from a call of its own, and ORVIX was ended while it waited for it.

The plugin runs, but its editor is left closed. To try it again, select the plugin in the Audio Effects window and click Show.</source>
        <translation>Ο επεξεργαστής του πρόσθετου VST3 «%1» σταμάτησε να αποκρίνεται την τελευταία φορά: δεν επέστρεψε από μια δική του κλήση, και το ORVIX τερματίστηκε ενώ τον περίμενε.

Το πρόσθετο λειτουργεί, αλλά ο επεξεργαστής του μένει κλειστός. Για να το δοκιμάσετε ξανά, επιλέξτε το πρόσθετο στο παράθυρο Εφέ ήχου και πατήστε Εμφάνιση.</translation>
    </message>
</context>
<context>
    <name>WebRemotePairing</name>
    <message>
        <source>Not connected.</source>
        <translation>Χωρίς σύνδεση.</translation>
    </message>
    <message>
        <source>Waiting for you to create your account in the browser. ORVIX is then paired by itself.</source>
        <translation>Αναμονή για τη δημιουργία του λογαριασμού σας στο πρόγραμμα περιήγησης. Στη συνέχεια το ORVIX θα συζευχθεί αυτόματα.</translation>
    </message>
    <message>
        <source>ORVIX could not reach the server (%1). Create your account in the browser and enter the pairing code shown there.</source>
        <translation>Το ORVIX δεν μπόρεσε να φτάσει τον διακομιστή (%1). Δημιουργήστε τον λογαριασμό σας στο πρόγραμμα περιήγησης και εισαγάγετε τον κωδικό σύζευξης που εμφανίζεται εκεί.</translation>
    </message>
    <message>
        <source>ORVIX was not paired because no account was created in time. Press the button again or enter a pairing code.</source>
        <translation>Το ORVIX δεν συζεύχθηκε, επειδή δεν δημιουργήθηκε λογαριασμός εγκαίρως. Πατήστε ξανά το κουμπί ή εισαγάγετε κωδικό σύζευξης.</translation>
    </message>
    <message>
        <source>ORVIX Remote</source>
        <translation>ORVIX Remote</translation>
    </message>
    <message>
        <source>ORVIX could not be paired.

%1</source>
        <translation>Δεν ήταν δυνατή η σύζευξη του ORVIX.

%1</translation>
    </message>
    <message>
        <source>The web remote settings could not be saved. The pairing may be lost at the next start.

%1</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση των ρυθμίσεων του ORVIX Remote. Η σύζευξη ίσως χαθεί στην επόμενη εκκίνηση.

%1</translation>
    </message>
</context>
<context>
    <name>WebRemoteRelayClient</name>
    <message>
        <source>Not paired</source>
        <translation>Χωρίς σύζευξη</translation>
    </message>
    <message>
        <source>Connecting to the ORVIX Remote server...</source>
        <translation>Σύνδεση με τον διακομιστή ORVIX Remote...</translation>
    </message>
    <message>
        <source>Ready. ORVIX can be controlled with ORVIX Remote.</source>
        <translation>Έτοιμο. Το ORVIX μπορεί να ελεγχθεί με το ORVIX Remote.</translation>
    </message>
    <message>
        <source>Waiting for your account</source>
        <translation>Αναμονή για τον λογαριασμό σας</translation>
    </message>
    <message>
        <source>The server did not answer</source>
        <translation>Ο διακομιστής δεν απάντησε</translation>
    </message>
    <message>
        <source>The server sent an incomplete answer</source>
        <translation>Ο διακομιστής έστειλε ελλιπή απάντηση</translation>
    </message>
    <message>
        <source>Too many attempts. Please try again later.</source>
        <translation>Πάρα πολλές προσπάθειες. Δοκιμάστε ξανά αργότερα.</translation>
    </message>
    <message>
        <source>The address of the server is empty.</source>
        <translation>Η διεύθυνση του διακομιστή είναι κενή.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid server address.</source>
        <translation>Το «%1» δεν είναι έγκυρη διεύθυνση διακομιστή.</translation>
    </message>
    <message>
        <source>The server address has to start with https://</source>
        <translation>Η διεύθυνση του διακομιστή πρέπει να αρχίζει με https://</translation>
    </message>
    <message>
        <source>The server %1 was not found</source>
        <translation>Ο διακομιστής %1 δεν βρέθηκε</translation>
    </message>
    <message>
        <source>The certificate of the server is not valid</source>
        <translation>Το πιστοποιητικό του διακομιστή δεν είναι έγκυρο</translation>
    </message>
    <message>
        <source>The connection was lost</source>
        <translation>Η σύνδεση χάθηκε</translation>
    </message>
    <message>
        <source>The server closed the connection (%1)</source>
        <translation>Ο διακομιστής έκλεισε τη σύνδεση (%1)</translation>
    </message>
    <message>
        <source>Not connected. %1. ORVIX keeps trying.</source>
        <translation>Χωρίς σύνδεση. %1. Το ORVIX συνεχίζει να προσπαθεί.</translation>
    </message>
    <message>
        <source>The connection to the server was lost.</source>
        <translation>Η σύνδεση με τον διακομιστή χάθηκε.</translation>
    </message>
    <message>
        <source>The pairing code is not valid or has expired.</source>
        <translation>Ο κωδικός σύζευξης δεν είναι έγκυρος ή έχει λήξει.</translation>
    </message>
    <message>
        <source>This account has reached its number of ORVIX instances. Remove one first.</source>
        <translation>Αυτός ο λογαριασμός έχει φτάσει τον αριθμό παρουσιών ORVIX που επιτρέπει. Αφαιρέστε πρώτα μία.</translation>
    </message>
    <message>
        <source>Your account is blocked. Please contact %1.</source>
        <translation>Ο λογαριασμός σας έχει αποκλειστεί. Επικοινωνήστε με %1.</translation>
    </message>
    <message>
        <source>ORVIX Remote does not know this ORVIX any more. If you removed it on the website, press Unpair and pair it again. Otherwise ORVIX keeps trying.</source>
        <translation>Το ORVIX Remote δεν γνωρίζει πλέον αυτό το ORVIX. Αν το αφαιρέσατε στον ιστότοπο, πατήστε «Κατάργηση σύζευξης» και κάντε ξανά σύζευξη. Διαφορετικά το ORVIX συνεχίζει να προσπαθεί.</translation>
    </message>
    <message>
        <source>The server is busy at the moment. Please try again in a few minutes.</source>
        <translation>Ο διακομιστής είναι απασχολημένος αυτή τη στιγμή. Δοκιμάστε ξανά σε λίγα λεπτά.</translation>
    </message>
    <message>
        <source>Too many QR codes. Please try again later.</source>
        <translation>Πάρα πολλοί κωδικοί QR. Δοκιμάστε ξανά αργότερα.</translation>
    </message>
    <message>
        <source>No QR code could be made (%1).</source>
        <translation>Δεν ήταν δυνατή η δημιουργία κωδικού QR (%1).</translation>
    </message>
    <message>
        <source>Your mobile device is logged in.</source>
        <translation>Η φορητή συσκευή σας συνδέθηκε.</translation>
    </message>
    <message>
        <source>Your mobile device is logged in already.</source>
        <translation>Η φορητή συσκευή σας είναι ήδη συνδεδεμένη.</translation>
    </message>
    <message>
        <source>The login was cancelled on the device.</source>
        <translation>Η σύνδεση ακυρώθηκε στη συσκευή.</translation>
    </message>
    <message>
        <source>The time to allow the login is over.</source>
        <translation>Ο χρόνος για να επιτρέψετε τη σύνδεση έληξε.</translation>
    </message>
    <message>
        <source>The QR code has expired.</source>
        <translation>Ο κωδικός QR έχει λήξει.</translation>
    </message>
    <message>
        <source>The server did not answer.</source>
        <translation>Ο διακομιστής δεν απάντησε.</translation>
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
        <translation>Ελέγξτε το ORVIX από οπουδήποτε με το τηλέφωνο, το tablet ή τον υπολογιστή σας.</translation>
    </message>
    <message>
        <source>Or enter a pairing code from your account:</source>
        <translation>Ή εισαγάγετε κωδικό σύζευξης από τον λογαριασμό σας:</translation>
    </message>
    <message>
        <source>Pairing code of ORVIX Remote</source>
        <translation>Κωδικός σύζευξης του ORVIX Remote</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Σύζευξη</translation>
    </message>
    <message>
        <source>Paired with your account</source>
        <translation>Σε σύζευξη με τον λογαριασμό σας</translation>
    </message>
    <message>
        <source>●</source>
        <translation>●</translation>
    </message>
    <message>
        <source>Open ORVIX Remote</source>
        <translation>Άνοιγμα ORVIX Remote</translation>
    </message>
    <message>
        <source>Opens ORVIX Remote in your browser.</source>
        <translation>Ανοίγει το ORVIX Remote στο πρόγραμμα περιήγησής σας.</translation>
    </message>
    <message>
        <source>Unpair</source>
        <translation>Κατάργηση σύζευξης</translation>
    </message>
    <message>
        <source>Log in on a mobile device</source>
        <translation>Σύνδεση σε φορητή συσκευή</translation>
    </message>
    <message>
        <source>Scan a QR code with your mobile device to log in to ORVIX Remote there, without typing your password.</source>
        <translation>Σαρώστε έναν κωδικό QR με τη φορητή συσκευή σας για να συνδεθείτε εκεί στο ORVIX Remote χωρίς να πληκτρολογήσετε τον κωδικό πρόσβασής σας.</translation>
    </message>
    <message>
        <source>Show QR code</source>
        <translation>Εμφάνιση κωδικού QR</translation>
    </message>
    <message>
        <source>Shows a QR code. Scan it with your mobile device to log in to ORVIX Remote there.</source>
        <translation>Εμφανίζει έναν κωδικό QR. Σαρώστε τον με τη φορητή συσκευή σας για να συνδεθείτε εκεί στο ORVIX Remote.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Αποδοχή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>

Test build: the server is %1</source>
        <translation>

Δοκιμαστική έκδοση: ο διακομιστής είναι %1</translation>
    </message>
    <message>
        <source>Paired with the account %1</source>
        <translation>Σε σύζευξη με τον λογαριασμό %1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Χωρίς σύνδεση</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Έτοιμο</translation>
    </message>
    <message>
        <source>One moment...</source>
        <translation>Μια στιγμή...</translation>
    </message>
    <message>
        <source>Scan the QR code with the camera of your mobile device. ORVIX then asks you to allow the login.

The code is valid for 2 minutes. Do not show it on a shared screen or in a video.</source>
        <translation>Σαρώστε τον κωδικό QR με την κάμερα της φορητής συσκευής σας. Στη συνέχεια το ORVIX θα σας ζητήσει να επιτρέψετε τη σύνδεση.

Ο κωδικός ισχύει για 2 λεπτά. Μην τον δείχνετε σε κοινόχρηστη οθόνη ή σε βίντεο.</translation>
    </message>
    <message>
        <source>A device scanned the QR code and wants to log in to your account.

Allow the login only if your mobile device shows the number %1.</source>
        <translation>Μια συσκευή σάρωσε τον κωδικό QR και θέλει να συνδεθεί στον λογαριασμό σας.

Επιτρέψτε τη σύνδεση μόνο αν η φορητή συσκευή σας δείχνει τον αριθμό %1.</translation>
    </message>
    <message>
        <source>A device scanned the QR code and wants to log in to the account %1.

Allow the login only if your mobile device shows the number %2.</source>
        <translation>Μια συσκευή σάρωσε τον κωδικό QR και θέλει να συνδεθεί στον λογαριασμό %1.

Επιτρέψτε τη σύνδεση μόνο αν η φορητή συσκευή σας δείχνει τον αριθμό %2.</translation>
    </message>
    <message>
        <source>Allowed. Continue on your mobile device.</source>
        <translation>Επιτράπηκε. Συνεχίστε στη φορητή συσκευή σας.</translation>
    </message>
    <message>
        <source>Log in another device</source>
        <translation>Σύνδεση άλλης συσκευής</translation>
    </message>
    <message>
        <source>Please enter a pairing code from your account.</source>
        <translation>Εισαγάγετε κωδικό σύζευξης από τον λογαριασμό σας.</translation>
    </message>
    <message>
        <source>Unpair ORVIX?

It can no longer be controlled remotely until it is paired again.</source>
        <translation>Κατάργηση σύζευξης του ORVIX;

Δεν θα μπορεί πλέον να ελεγχθεί απομακρυσμένα μέχρι να γίνει ξανά σύζευξη.</translation>
    </message>
    <message>
        <source>The QR code is shown. %1</source>
        <translation>Ο κωδικός QR εμφανίζεται. %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Could not create instance directory:
%1</source>
        <translation>Δεν ήταν δυνατή η δημιουργία του καταλόγου παρουσίας:
%1</translation>
    </message>
    <message>
        <source>The ORVIX that runs there waits for the VST3 plugin &quot;%1&quot;, which has not returned from its call (%2). If it does not answer, end that ORVIX process: its next start leaves the plugin out.</source>
        <translation>Το ORVIX που εκτελείται εκεί περιμένει το πρόσθετο VST3 «%1», το οποίο δεν έχει επιστρέψει από την κλήση του (%2). Αν δεν αποκριθεί, τερματίστε αυτή τη διεργασία του ORVIX: στην επόμενη εκκίνησή του θα παραλείψει το πρόσθετο.</translation>
    </message>
</context>
<context>
    <name>streamerWidget</name>
    <message>
        <source>Streamer Name</source>
        <translation>Όνομα streamer</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Σύνδεση</translation>
    </message>
    <message>
        <source>Connect this Station</source>
        <translation>Σύνδεση αυτού του σταθμού</translation>
    </message>
    <message>
        <source>Connect this station</source>
        <translation>Σύνδεση αυτού του σταθμού</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Αποσύνδεση</translation>
    </message>
    <message>
        <source>Disconnect this Station</source>
        <translation>Αποσύνδεση αυτού του σταθμού</translation>
    </message>
    <message>
        <source>Disconnect this station</source>
        <translation>Αποσύνδεση αυτού του σταθμού</translation>
    </message>
    <message>
        <source>Stream Time</source>
        <translation>Χρόνος ροής</translation>
    </message>
    <message>
        <source>Listeners</source>
        <translation>Ακροατές</translation>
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
