<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AudioLibraryWidget</name>
    <message numerus="yes">
        <source>%n track(s) can&apos;t be found.</source>
        <translation>
            <numerusform>%n track can&apos;t be found.</numerusform>
            <numerusform>%n tracks can&apos;t be found.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CueDetectionRun</name>
    <message numerus="yes">
        <source>Detecting the Start and End cue points of %n loaded track(s) ...</source>
        <translation>
            <numerusform>Detecting the Start and End cue points of %n loaded track ...</numerusform>
            <numerusform>Detecting the Start and End cue points of %n loaded tracks ...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileAdder</name>
    <message numerus="yes">
        <source>%n remote URL(s)</source>
        <translation>
            <numerusform>%n remote URL</numerusform>
            <numerusform>%n remote URLs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing file(s)</source>
        <translation>
            <numerusform>%n missing file</numerusform>
            <numerusform>%n missing files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n non-audio item(s)</source>
        <translation>
            <numerusform>%n non-audio item</numerusform>
            <numerusform>%n non-audio items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New show from playlist: %n track(s).</source>
        <translation>
            <numerusform>New show from playlist: %n track.</numerusform>
            <numerusform>New show from playlist: %n tracks.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n track(s) to Show List.</source>
        <translation>
            <numerusform>Added %n track to Show List.</numerusform>
            <numerusform>Added %n tracks to Show List.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) added, copied into the library.</source>
        <translation>
            <numerusform>%n track added, copied into the library.</numerusform>
            <numerusform>%n tracks added, copied into the library.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) added, playing from original location.</source>
        <translation>
            <numerusform>%n track added, playing from original location.</numerusform>
            <numerusform>%n tracks added, playing from original location.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... and %n more.</numerusform>
            <numerusform>... and %n more.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be added to the library.</source>
        <translation>
            <numerusform>%n file could not be added to the library.</numerusform>
            <numerusform>%n files could not be added to the library.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> %n duplicate(s) skipped.</source>
        <translation>
            <numerusform> %n duplicate skipped.</numerusform>
            <numerusform> %n duplicates skipped.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) past the first %1</source>
        <translation>
            <numerusform>%n item past the first %1</numerusform>
            <numerusform>%n items past the first %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryConsolidation</name>
    <message numerus="yes">
        <source>Copy %n track(s) (%1) into the library folder?

Afterwards they no longer depend on the original files, which are left untouched.</source>
        <translation>
            <numerusform>Copy %n track (%1) into the library folder?

Afterwards they no longer depend on the original files, which are left untouched.</numerusform>
            <numerusform>Copy %n tracks (%1) into the library folder?

Afterwards they no longer depend on the original files, which are left untouched.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) copied into the library.</source>
        <translation>
            <numerusform>%n track copied into the library.</numerusform>
            <numerusform>%n tracks copied into the library.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) skipped because the file was not found.</source>
        <translation>
            <numerusform>%n track skipped because the file was not found.</numerusform>
            <numerusform>%n tracks skipped because the file was not found.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) could not be copied.</source>
        <translation>
            <numerusform>%n track could not be copied.</numerusform>
            <numerusform>%n tracks could not be copied.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryDragDrop</name>
    <message numerus="yes">
        <source>Added %n track(s) to Show List.</source>
        <translation>
            <numerusform>Added %n track to Show List.</numerusform>
            <numerusform>Added %n tracks to Show List.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryMaintenance</name>
    <message numerus="yes">
        <source>Scanning metadata for %n track(s)...</source>
        <translation>
            <numerusform>Scanning metadata for %n track...</numerusform>
            <numerusform>Scanning metadata for %n tracks...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) can&apos;t be found in:
%1

Where is this folder now?</source>
        <translation>
            <numerusform>%n track can&apos;t be found in:
%1

Where is this folder now?</numerusform>
            <numerusform>%n tracks can&apos;t be found in:
%1

Where is this folder now?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) located.</source>
        <translation>
            <numerusform>%n track located.</numerusform>
            <numerusform>%n tracks located.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryTableController</name>
    <message numerus="yes">
        <source>%n result(s) found.</source>
        <translation>
            <numerusform>%n result found.</numerusform>
            <numerusform>%n results found.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) | Total: %1</source>
        <translation>
            <numerusform>%n track | Total: %1</numerusform>
            <numerusform>%n tracks | Total: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryTrackActions</name>
    <message numerus="yes">
        <source>Do you really want to remove %n track(s) from the library?</source>
        <translation>
            <numerusform>Do you really want to remove %n track from the library?</numerusform>
            <numerusform>Do you really want to remove %n tracks from the library?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Could not remove %n track(s) from the library.</source>
        <translation>
            <numerusform>Could not remove %n track from the library.</numerusform>
            <numerusform>Could not remove %n tracks from the library.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n track(s) from library.</source>
        <translation>
            <numerusform>Removed %n track from library.</numerusform>
            <numerusform>Removed %n tracks from library.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove the %n track(s) that can&apos;t be found from the library?

If they are on a drive that is not connected, connect it instead: removed tracks lose their cue points and tags. Soundboard pads using these tracks are cleared, and their Show List entries become unavailable.</source>
        <translation>
            <numerusform>Remove the %n track that can&apos;t be found from the library?

If they are on a drive that is not connected, connect it instead: removed tracks lose their cue points and tags. Soundboard pads using these tracks are cleared, and their Show List entries become unavailable.</numerusform>
            <numerusform>Remove the %n tracks that can&apos;t be found from the library?

If they are on a drive that is not connected, connect it instead: removed tracks lose their cue points and tags. Soundboard pads using these tracks are cleared, and their Show List entries become unavailable.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Library cleared (%n track(s) removed). Show list and soundboards cleared.</source>
        <translation>
            <numerusform>Library cleared (%n track removed). Show list and soundboards cleared.</numerusform>
            <numerusform>Library cleared (%n tracks removed). Show list and soundboards cleared.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also found %n other missing file(s).</source>
        <translation>
            <numerusform>Also found %n other missing file.</numerusform>
            <numerusform>Also found %n other missing files.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LoudnessAnalysisRun</name>
    <message numerus="yes">
        <source>Analyzing loudness of %n track(s)...</source>
        <translation>
            <numerusform>Analyzing loudness of %n track...</numerusform>
            <numerusform>Analyzing loudness of %n tracks...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayerSettingsPage</name>
    <message numerus="yes">
        <source>Removed %n orphaned file(s), freed %1.</source>
        <translation>
            <numerusform>Removed %n orphaned file, freed %1.</numerusform>
            <numerusform>Removed %n orphaned files, freed %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n track(s) analyzed</source>
        <translation>
            <numerusform>%1 of %n track analyzed</numerusform>
            <numerusform>%1 of %n tracks analyzed</numerusform>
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
            <numerusform>%n of them plays from its original location.</numerusform>
            <numerusform>%n of them play from their original location.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayerWindow</name>
    <message numerus="yes">
        <source>Added %n track(s) to Show List.</source>
        <translation>
            <numerusform>Added %n track to Show List.</numerusform>
            <numerusform>Added %n tracks to Show List.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n track(s) from Show List.</source>
        <translation>
            <numerusform>Removed %n track from Show List.</numerusform>
            <numerusform>Removed %n tracks from Show List.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Show list loaded: %n track(s).</source>
        <translation>
            <numerusform>Show list loaded: %n track.</numerusform>
            <numerusform>Show list loaded: %n tracks.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordingService</name>
    <message numerus="yes">
        <source>No recordings older than %n day(s) found.</source>
        <translation>
            <numerusform>No recordings older than %n day found.</numerusform>
            <numerusform>No recordings older than %n days found.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Moved %n recording(s) to the trash.</source>
        <translation>
            <numerusform>Moved %n recording to the trash.</numerusform>
            <numerusform>Moved %n recordings to the trash.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n recording(s) to the trash.</source>
        <translation>
            <numerusform>Failed to move %n recording to the trash.</numerusform>
            <numerusform>Failed to move %n recordings to the trash.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to move %n recording(s).</source>
        <translation>
            <numerusform>Failed to move %n recording.</numerusform>
            <numerusform>Failed to move %n recordings.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RtmpStreamer</name>
    <message numerus="yes">
        <source>The station&apos;s audio (%1 Hz, %n channel(s)) cannot be sent over RTMP.</source>
        <translation>
            <numerusform>The station&apos;s audio (%1 Hz, %n channel) cannot be sent over RTMP.</numerusform>
            <numerusform>The station&apos;s audio (%1 Hz, %n channels) cannot be sent over RTMP.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShowListController</name>
    <message numerus="yes">
        <source>Added %n track(s) to Show List.</source>
        <translation>
            <numerusform>Added %n track to Show List.</numerusform>
            <numerusform>Added %n tracks to Show List.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to remove %n track(s) from the Show List?</source>
        <translation>
            <numerusform>Do you really want to remove %n track from the Show List?</numerusform>
            <numerusform>Do you really want to remove %n tracks from the Show List?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) | Total: %1</source>
        <translation>
            <numerusform>%n track | Total: %1</numerusform>
            <numerusform>%n tracks | Total: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShowPlayback</name>
    <message numerus="yes">
        <source>Show started. Skipped %n track(s) that could not be played.</source>
        <translation>
            <numerusform>Show started. Skipped %n track that could not be played.</numerusform>
            <numerusform>Show started. Skipped %n tracks that could not be played.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrackPropertiesDialog</name>
    <message numerus="yes">
        <source>Permanently delete %n selected tag(s) from the library?
This will remove them from all tracks.</source>
        <translation>
            <numerusform>Permanently delete %n selected tag from the library?
This will remove them from all tracks.</numerusform>
            <numerusform>Permanently delete %n selected tags from the library?
This will remove them from all tracks.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Failed to delete %n tag(s) from the library: %1</source>
        <translation>
            <numerusform>Failed to delete %n tag from the library: %1</numerusform>
            <numerusform>Failed to delete %n tags from the library: %1</numerusform>
        </translation>
    </message>
</context>
</TS>
