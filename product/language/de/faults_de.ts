<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TransferProgressForm</name>
    <message numerus="yes">
        <source>Canceled by the user: %n file(s) not deleted.</source>
        <translation>
            <numerusform>Vom Benutzer abgebrochen: %n Datei nicht gelöscht.</numerusform>
            <numerusform>Vom Benutzer abgebrochen: %n Dateien nicht gelöscht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Canceled by the user: %n file(s) not transferred.</source>
        <translation>
            <numerusform>Vom Benutzer abgebrochen: %n Datei nicht übertragen.</numerusform>
            <numerusform>Vom Benutzer abgebrochen: %n Dateien nicht übertragen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The device was disconnected: %n file(s) not deleted.</source>
        <translation>
            <numerusform>Das Gerät wurde getrennt: %n Datei nicht gelöscht.</numerusform>
            <numerusform>Das Gerät wurde getrennt: %n Dateien nicht gelöscht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The device was disconnected: %n file(s) not transferred.</source>
        <translation>
            <numerusform>Das Gerät wurde getrennt: %n Datei nicht übertragen.</numerusform>
            <numerusform>Das Gerät wurde getrennt: %n Dateien nicht übertragen.</numerusform>
        </translation>
    </message>
</context>
</TS>
