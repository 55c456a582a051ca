<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ID3InfoDlg</name>
    <message>
        <source>The picture &quot;%1&quot; cannot be used as artwork: it must be a picture file of at most 20 MB. Nothing of &quot;%2&quot; was changed.</source>
        <translation>Das Bild „%1“ kann nicht als Cover verwendet werden: Es muss eine Bilddatei von höchstens 20 MB sein. An „%2“ wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>ImportFilesFilter</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>File name is not valid UTF-8</source>
        <translation>Der Dateiname ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>Folder cannot be read</source>
        <translation>Der Ordner kann nicht gelesen werden</translation>
    </message>
    <message numerus="yes">
        <source>None of the %n file(s) given can be imported:</source>
        <translation>
            <numerusform>Die %n angegebene Datei kann nicht importiert werden:</numerusform>
            <numerusform>Keine der %n angegebenen Dateien kann importiert werden:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more.</source>
        <translation>
            <numerusform>und %n weitere.</numerusform>
            <numerusform>und %n weitere.</numerusform>
        </translation>
    </message>
</context>
</TS>
