<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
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
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
</TS>
