<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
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
        <translation>Salva &amp;&amp; Chiudi</translation>
    </message>
    <message>
        <source>Do you want to save your changes before closing?</source>
        <translation>Salvare le modifiche prima di chiudere?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
</context>
</TS>
