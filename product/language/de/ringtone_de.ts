<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ManagerRingtoneDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Add Ringtone</source>
        <translation>Klingelton hinzufügen</translation>
    </message>
    <message>
        <source>Add ringtone file(s)</source>
        <translation>Klingeltondatei(en) hinzufügen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Rename selected file</source>
        <translation>Ausgewählte Datei umbenennen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Delete selected file(s)</source>
        <translation>Ausgewählte Datei(en) löschen</translation>
    </message>
    <message>
        <source>Add to iTunes</source>
        <translation>Zu iTunes hinzufügen</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Ausgabeordner:</translation>
    </message>
    <message>
        <source>Select output folder</source>
        <translation>Ausgabeordner wählen</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Ausgabeordner öffnen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export checked files to computer</source>
        <translation>Markierte Dateien auf den Computer exportieren</translation>
    </message>
    <message>
        <source>To Device</source>
        <translation>Auf Gerät</translation>
    </message>
    <message>
        <source>Transfer checked file(s) to other device(s)</source>
        <translation>Markierte Datei(en) auf andere Geräte übertragen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>For the current iOS version of the device, the program does not support the editing functions (import files, delete files, edit ID3 and Playlist) temporarily.</source>
        <translation>Für die aktuelle iOS-Version des Geräts unterstützt das Programm die Bearbeitungsfunktionen (Dateien importieren, Dateien löschen, ID3 und Wiedergabelisten bearbeiten) vorübergehend nicht.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not writable. Please select another one.</source>
        <translation>„%1“ ist nicht beschreibbar. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
</context>
<context>
    <name>RingtoneEditorForm</name>
    <message>
        <source>00:00:00/00:00:00</source>
        <translation>00:00:00/00:00:00</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Play section</source>
        <translation>Abschnitt abspielen</translation>
    </message>
    <message>
        <source>Fade in</source>
        <translation>Einblenden</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Second(s)</source>
        <translation>Sekunde(n)</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Lautstärke:</translation>
    </message>
    <message>
        <source>0%</source>
        <translation>0 %</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>200%</source>
        <translation>200 %</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
</context>
<context>
    <name>RingtoneMakerForm</name>
    <message>
        <source>Add File/Disc</source>
        <translation>Datei/Disc hinzufügen</translation>
    </message>
    <message>
        <source>Add file(s) and disc</source>
        <translation>Datei(en) und Disc hinzufügen</translation>
    </message>
    <message>
        <source>Add File</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <source>Add file(s)</source>
        <translation>Datei(en) hinzufügen</translation>
    </message>
    <message>
        <source>Load Disc</source>
        <translation>Disc laden</translation>
    </message>
    <message>
        <source>Load disc</source>
        <translation>Disc laden</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Delete selected file(s)</source>
        <translation>Ausgewählte Datei(en) löschen</translation>
    </message>
    <message>
        <source>Manage Ringtone</source>
        <translation>Klingeltöne verwalten</translation>
    </message>
    <message>
        <source>Ringtone Manager</source>
        <translation>Klingeltonverwaltung</translation>
    </message>
    <message>
        <source>Load DVD Disc</source>
        <translation>DVD laden</translation>
    </message>
    <message>
        <source>Load DVD Folder</source>
        <translation>DVD-Ordner laden</translation>
    </message>
    <message>
        <source>Load IFO Files</source>
        <translation>IFO-Dateien laden</translation>
    </message>
    <message>
        <source>Add File(s)...</source>
        <translation>Datei(en) hinzufügen...</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Ordner hinzufügen...</translation>
    </message>
    <message>
        <source>Load BD Disc</source>
        <translation>Blu-ray laden</translation>
    </message>
    <message>
        <source>Load BD Folder</source>
        <translation>Blu-ray-Ordner laden</translation>
    </message>
    <message>
        <source>Select Video file</source>
        <translation>Videodatei wählen</translation>
    </message>
    <message>
        <source>DVD Info file</source>
        <translation>DVD-Infodatei</translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Alle markieren</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Alle Markierungen aufheben</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
</context>
<context>
    <name>RingtoneToolbarForm</name>
    <message>
        <source>Please connect Device</source>
        <translation>Bitte schließen Sie ein Gerät an</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>The connected Device does not support Ringtone file. Please connect the supported Apple Device.</source>
        <translation>Das angeschlossene Gerät unterstützt keine Klingeltondateien. Bitte schließen Sie ein unterstütztes Apple-Gerät an.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not writable. Please select another one.</source>
        <translation>„%1“ ist nicht beschreibbar. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
</context>
<context>
    <name>RingtoneToolbarFormClass</name>
    <message>
        <source>RingtoneToolbarForm</source>
        <translation>RingtoneToolbarForm</translation>
    </message>
    <message>
        <source>Add to iPhone:</source>
        <translation>Zum iPhone hinzufügen:</translation>
    </message>
    <message>
        <source>Add to iTunes</source>
        <translation>Zu iTunes hinzufügen</translation>
    </message>
    <message>
        <source>Add to PC:</source>
        <translation>Zum PC hinzufügen:</translation>
    </message>
    <message>
        <source>Select destination folder</source>
        <translation>Zielordner wählen</translation>
    </message>
    <message>
        <source>Open destination folder</source>
        <translation>Zielordner öffnen</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Generate ringtone(s) from the checked file(s)</source>
        <translation>Klingelton/Klingeltöne aus den markierten Dateien erstellen</translation>
    </message>
</context>
</TS>
