<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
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
        <translation>Opslaan &amp;&amp; Sluiten</translation>
    </message>
    <message>
        <source>Do you want to save your changes before closing?</source>
        <translation>Wilt u uw wijzigingen opslaan voordat u sluit?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
</context>
</TS>
