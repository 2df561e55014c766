<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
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
        <translation>Guardar &amp;&amp; Cerrar</translation>
    </message>
    <message>
        <source>Do you want to save your changes before closing?</source>
        <translation>¿Desea guardar los cambios antes de cerrar?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
</TS>
