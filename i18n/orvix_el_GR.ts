<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Απόρριψη αλλαγών</translation>
    </message>
    <message>
        <source>Save &amp;&amp; Close</source>
        <translation>Αποθήκευση &amp;&amp; Κλείσιμο</translation>
    </message>
    <message>
        <source>Do you want to save your changes before closing?</source>
        <translation>Θέλετε να αποθηκεύσετε τις αλλαγές σας πριν το κλείσιμο;</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
</context>
</TS>
