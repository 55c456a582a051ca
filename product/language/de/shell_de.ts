<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ApplicationSession</name>
    <message>
        <source>Loading language...</source>
        <translation>Sprache wird geladen …</translation>
    </message>
    <message>
        <source>Copyright &amp;copy; %1 %2. All rights reserved.</source>
        <translation>Copyright &amp;copy; %1 %2. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Framework initializing...</source>
        <translation>Framework wird initialisiert …</translation>
    </message>
    <message>
        <source>Loading skin...</source>
        <translation>Oberfläche wird geladen …</translation>
    </message>
    <message>
        <source>Preparing main window...</source>
        <translation>Hauptfenster wird vorbereitet …</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>BLongToolBarForm</name>
    <message>
        <source>Import file(s)</source>
        <translation>Datei(en) importieren</translation>
    </message>
    <message>
        <source>Delete checked file(s)</source>
        <translation>Markierte Datei(en) löschen</translation>
    </message>
    <message>
        <source>Edit ID3 Information</source>
        <translation>ID3-Informationen bearbeiten</translation>
    </message>
    <message>
        <source>Transfer file(s) from device to device</source>
        <translation>Datei(en) von Gerät zu Gerät übertragen</translation>
    </message>
    <message>
        <source>Export file(s) to PC</source>
        <translation>Datei(en) auf den PC exportieren</translation>
    </message>
    <message>
        <source>Export file(s) to iTunes</source>
        <translation>Datei(en) in iTunes exportieren</translation>
    </message>
    <message>
        <source>To find the lost multimedia file(s) in device.</source>
        <translation>Verlorene Mediendateien auf dem Gerät suchen.</translation>
    </message>
    <message>
        <source>Add File(s)...</source>
        <translation>Datei(en) hinzufügen …</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Ordner hinzufügen …</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>For the current iOS version of the device, the program does not support the editing functions (import files, delete files, edit ID3 and Playlist) temporarily.</source>
        <translation>Für die iOS-Version dieses Geräts unterstützt das Programm die Bearbeitungsfunktionen (Dateien importieren, Dateien löschen, ID3 und Wiedergabelisten bearbeiten) vorerst nicht.</translation>
    </message>
</context>
<context>
    <name>BOptionToolBarForm</name>
    <message>
        <source>Output Folder:</source>
        <translation>Ausgabeordner:</translation>
    </message>
    <message>
        <source>Select output folder</source>
        <translation>Ausgabeordner auswählen</translation>
    </message>
    <message>
        <source>Open output folder</source>
        <translation>Ausgabeordner öffnen</translation>
    </message>
    <message>
        <source>Transfer to iTunes</source>
        <translation>In iTunes übertragen</translation>
    </message>
    <message>
        <source>Export checked files to computer</source>
        <translation>Markierte Dateien auf den Computer exportieren</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>Transfer SMS/Contacts to computer</source>
        <translation>SMS/Kontakte auf den Computer übertragen</translation>
    </message>
    <message>
        <source>Backup SMS/Contacts in program</source>
        <translation>SMS/Kontakte im Programm sichern</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not writable. Please select another one.</source>
        <translation>In „%1“ kann nicht geschrieben werden. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened.</source>
        <translation>„%1“ kann nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>BShortToolBarForm</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>PushButton</translation>
    </message>
    <message>
        <source>Make ringtone(s) to devices</source>
        <translation>Klingeltöne für Geräte erstellen</translation>
    </message>
    <message>
        <source>Make ringtone(s) to iTunes</source>
        <translation>Klingeltöne für iTunes erstellen</translation>
    </message>
    <message>
        <source>Make ringtone to My Cache</source>
        <translation>Klingelton in Mein Cache erstellen</translation>
    </message>
    <message>
        <source>Import file(s) to devices</source>
        <translation>Datei(en) auf Geräte importieren</translation>
    </message>
    <message>
        <source>Import file(s) to iTunes</source>
        <translation>Datei(en) in iTunes importieren</translation>
    </message>
    <message>
        <source>Delete checked file(s)</source>
        <translation>Markierte Datei(en) löschen</translation>
    </message>
    <message>
        <source>Convert file(s) to devices</source>
        <translation>Datei(en) für Geräte konvertieren</translation>
    </message>
    <message>
        <source>Convert file(s) to iTunes</source>
        <translation>Datei(en) für iTunes konvertieren</translation>
    </message>
    <message>
        <source>Convert file(s) to My Cache</source>
        <translation>Datei(en) in Mein Cache konvertieren</translation>
    </message>
</context>
<context>
    <name>DeviceItemModel</name>
    <message>
        <source>Processing</source>
        <translation>Verarbeitung</translation>
    </message>
</context>
<context>
    <name>DeviceModel</name>
    <message>
        <source>Processing</source>
        <translation>Verarbeitung</translation>
    </message>
</context>
<context>
    <name>DeviceTreeForm</name>
    <message>
        <source>My Cache is used to the converted file(s),so that you can transfer 
 them to devices in the future.It is helpful when you don&apos;t want to 
 keep your devices connected to wait for the conversion.</source>
        <translation>In Mein Cache werden konvertierte Dateien abgelegt, damit Sie sie 
 später auf Geräte übertragen können. Das ist praktisch, wenn Ihre Geräte 
 nicht während der ganzen Konvertierung angeschlossen bleiben sollen.</translation>
    </message>
    <message>
        <source>My Cache</source>
        <translation>Mein Cache</translation>
    </message>
    <message>
        <source>Convert Video/Audio</source>
        <translation>Video/Audio konvertieren</translation>
    </message>
    <message>
        <source>Make Ringtone</source>
        <translation>Klingelton erstellen</translation>
    </message>
    <message>
        <source>New Playlist</source>
        <translation>Neue Wiedergabeliste</translation>
    </message>
    <message>
        <source>Rename Playlist</source>
        <translation>Wiedergabeliste umbenennen</translation>
    </message>
    <message>
        <source>Delete Playlist</source>
        <translation>Wiedergabeliste löschen</translation>
    </message>
    <message>
        <source>Delete Playlist and Tracks from device</source>
        <translation>Wiedergabeliste und Titel vom Gerät löschen</translation>
    </message>
    <message>
        <source>New Photo Album</source>
        <translation>Neues Fotoalbum</translation>
    </message>
    <message>
        <source>Rename Photo Album</source>
        <translation>Fotoalbum umbenennen</translation>
    </message>
    <message>
        <source>Delete Photo Album</source>
        <translation>Fotoalbum löschen</translation>
    </message>
    <message>
        <source>Delete Photo Album and Photos from device</source>
        <translation>Fotoalbum und Fotos vom Gerät löschen</translation>
    </message>
    <message>
        <source>Delete Backup item</source>
        <translation>Sicherung löschen</translation>
    </message>
</context>
<context>
    <name>DevicecapacityForm</name>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Capacity:</source>
        <translation>Kapazität:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Capacity</source>
        <translation>Kapazität</translation>
    </message>
    <message>
        <source>ico</source>
        <translation>ico</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Bücher</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>FilterMenuToolBar</name>
    <message>
        <source>Select search range</source>
        <translation>Suchbereich auswählen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
</context>
<context>
    <name>GettingStartForm</name>
    <message>
        <source>Getting Started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>1. Please connect iPod, iPhone or iPad.</source>
        <translation>1. Schließen Sie einen iPod, ein iPhone oder ein iPad an.</translation>
    </message>
    <message>
        <source>2. Click </source>
        <translation>2. Klicken Sie auf </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source> to import file(s) to iPod, iPhone or iPad.</source>
        <translation>, um Dateien auf iPod, iPhone oder iPad zu importieren.</translation>
    </message>
    <message>
        <source>3. Click </source>
        <translation>3. Klicken Sie auf </translation>
    </message>
    <message>
        <source>To Dev</source>
        <translation>Zu Gerät</translation>
    </message>
    <message>
        <source> to export file(s) from iPod, iPhone or iPad to other devices.</source>
        <translation>, um Dateien von iPod, iPhone oder iPad auf andere Geräte zu exportieren.</translation>
    </message>
    <message>
        <source>4. Click </source>
        <translation>4. Klicken Sie auf </translation>
    </message>
    <message>
        <source>To Pc</source>
        <translation>Zum PC</translation>
    </message>
    <message>
        <source> to export file(s) from iPod, iPhone or iPad to computer.</source>
        <translation>, um Dateien von iPod, iPhone oder iPad auf den Computer zu exportieren.</translation>
    </message>
    <message>
        <source>5. Click </source>
        <translation>5. Klicken Sie auf </translation>
    </message>
    <message>
        <source>To iTunes</source>
        <translation>Zu iTunes</translation>
    </message>
    <message>
        <source> to export file(s) from iPod, iPhone or iPad to iTunes library.</source>
        <translation>, um Dateien von iPod, iPhone oder iPad in die iTunes-Mediathek zu exportieren.</translation>
    </message>
    <message>
        <source>6. Click </source>
        <translation>6. Klicken Sie auf </translation>
    </message>
    <message>
        <source>ID3</source>
        <translation>ID3</translation>
    </message>
    <message>
        <source> to edit the information of ID3.</source>
        <translation>, um die ID3-Informationen zu bearbeiten.</translation>
    </message>
    <message>
        <source>1. Please connect your iPhone. </source>
        <translation>1. Schließen Sie Ihr iPhone an. </translation>
    </message>
    <message>
        <source>Device Picture</source>
        <translation>Gerätebild</translation>
    </message>
    <message>
        <source>2. Check the files you want to transfer to PC.</source>
        <translation>2. Markieren Sie die Dateien, die Sie auf den PC übertragen möchten.</translation>
    </message>
    <message>
        <source>2. Select SMS/Contacts and transfer to PC.</source>
        <translation>2. Wählen Sie SMS/Kontakte und übertragen Sie sie auf den PC.</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>3. Click &quot;Transfer&quot; to start the transfer.</source>
        <translation>3. Klicken Sie auf „Übertragen“, um die Übertragung zu starten.</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>1. Please connect iPod.</source>
        <translation>1. Schließen Sie einen iPod an.</translation>
    </message>
    <message>
        <source> to import file(s) to iPod.</source>
        <translation>, um Dateien auf den iPod zu importieren.</translation>
    </message>
    <message>
        <source> to export file(s) from iPod to other devices.</source>
        <translation>, um Dateien vom iPod auf andere Geräte zu exportieren.</translation>
    </message>
    <message>
        <source> to export file(s) from iPod to computer.</source>
        <translation>, um Dateien vom iPod auf den Computer zu exportieren.</translation>
    </message>
    <message>
        <source>2. Select Contacts/SMS and transfer to PC.</source>
        <translation>2. Wählen Sie Kontakte/SMS und übertragen Sie sie auf den PC.</translation>
    </message>
</context>
<context>
    <name>ID3SaveProcessDialog</name>
    <message>
        <source>Saving...</source>
        <translation>Wird gespeichert …</translation>
    </message>
</context>
<context>
    <name>LoadingDeviceDlg</name>
    <message>
        <source>Connecting</source>
        <translation>Verbindung wird hergestellt</translation>
    </message>
    <message>
        <source>The device is connecting. Please wait...</source>
        <translation>Das Gerät wird verbunden. Bitte warten …</translation>
    </message>
    <message>
        <source>The program is reading the media information. Please wait...</source>
        <translation>Die Medieninformationen werden gelesen. Bitte warten …</translation>
    </message>
    <message>
        <source>The program is reading the picture information. Please wait...</source>
        <translation>Die Bildinformationen werden gelesen. Bitte warten …</translation>
    </message>
</context>
<context>
    <name>MainTitleFrame</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
</context>
<context>
    <name>MainTitleInfoFrame</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>No device detected.</source>
        <translation>Kein Gerät erkannt.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Load &amp;DVD</source>
        <translation>&amp;DVD laden</translation>
    </message>
    <message>
        <source>Load &amp;Blu-ray</source>
        <translation>&amp;Blu-ray laden</translation>
    </message>
    <message>
        <source>Play&amp;list</source>
        <translation>Wiedergabe&amp;liste</translation>
    </message>
    <message>
        <source>Photo Alb&amp;um</source>
        <translation>Foto&amp;album</translation>
    </message>
    <message>
        <source>&amp;Refresh Device</source>
        <translation>Gerät a&amp;ktualisieren</translation>
    </message>
    <message>
        <source>&amp;Eject Device</source>
        <translation>Gerät aus&amp;werfen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>&amp;Aktionen</translation>
    </message>
    <message>
        <source>Export to &amp;PC</source>
        <translation>Auf &amp;PC exportieren</translation>
    </message>
    <message>
        <source>Export to &amp;iTunes</source>
        <translation>In &amp;iTunes exportieren</translation>
    </message>
    <message>
        <source>Export to &amp;Devices</source>
        <translation>Auf &amp;Geräte exportieren</translation>
    </message>
    <message>
        <source>&amp;Backup IPHONES</source>
        <translation>IPHONES &amp;sichern</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Add File(s) ...</source>
        <translation>Datei(en) &amp;hinzufügen …</translation>
    </message>
    <message>
        <source>Add &amp;Folder ...</source>
        <translation>&amp;Ordner hinzufügen …</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>Wieder&amp;geben</translation>
    </message>
    <message>
        <source>Refresh Device</source>
        <translation>Gerät aktualisieren</translation>
    </message>
    <message>
        <source>Eject Device</source>
        <translation>Gerät auswerfen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;New Playlist</source>
        <translation>&amp;Neue Wiedergabeliste</translation>
    </message>
    <message>
        <source>&amp;Rename Playlist</source>
        <translation>Wiedergabeliste &amp;umbenennen</translation>
    </message>
    <message>
        <source>&amp;Delete Playlist</source>
        <translation>Wiedergabeliste &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;New Photo Album</source>
        <translation>&amp;Neues Fotoalbum</translation>
    </message>
    <message>
        <source>&amp;Rename Photo Album</source>
        <translation>Fotoalbum &amp;umbenennen</translation>
    </message>
    <message>
        <source>Delete &amp;Photo Album and Photos from device</source>
        <translation>Fotoalbum und &amp;Fotos vom Gerät löschen</translation>
    </message>
    <message>
        <source>Music Folder</source>
        <translation>Musikordner</translation>
    </message>
    <message>
        <source>Movies Folder</source>
        <translation>Filmordner</translation>
    </message>
    <message>
        <source>TV Show Folder</source>
        <translation>Ordner für TV-Sendungen</translation>
    </message>
    <message>
        <source>Podcasts Folder</source>
        <translation>Podcast-Ordner</translation>
    </message>
    <message>
        <source>iTunes U Folder</source>
        <translation>iTunes-U-Ordner</translation>
    </message>
    <message>
        <source>Books Folder</source>
        <translation>Bücherordner</translation>
    </message>
    <message>
        <source>Ringtone Folder</source>
        <translation>Klingeltonordner</translation>
    </message>
    <message>
        <source>Voice Memos Folder</source>
        <translation>Sprachmemo-Ordner</translation>
    </message>
    <message>
        <source>Camera Shot Folder</source>
        <translation>Ordner für Kameraaufnahmen</translation>
    </message>
    <message>
        <source>SMS Folder</source>
        <translation>SMS-Ordner</translation>
    </message>
    <message>
        <source>Contacts Folder</source>
        <translation>Kontakte-Ordner</translation>
    </message>
    <message>
        <source>Call List Folder</source>
        <translation>Anruflisten-Ordner</translation>
    </message>
    <message>
        <source>&amp;Check All</source>
        <translation>Alle &amp;markieren</translation>
    </message>
    <message>
        <source>&amp;Uncheck All</source>
        <translation>Alle Markierungen &amp;aufheben</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>Alle aus&amp;wählen</translation>
    </message>
    <message>
        <source>Delete Seleted items</source>
        <translation>Ausgewählte Elemente löschen</translation>
    </message>
    <message>
        <source>Delete Checked items</source>
        <translation>Markierte Elemente löschen</translation>
    </message>
    <message>
        <source>Edit eBook Info ...</source>
        <translation>E-Book-Informationen bearbeiten …</translation>
    </message>
    <message>
        <source>&amp;Add to Playlist ...</source>
        <translation>Zur Wiedergabeliste &amp;hinzufügen …</translation>
    </message>
    <message>
        <source>&amp;Move to another Playlist ...</source>
        <translation>In andere Wiedergabeliste &amp;verschieben …</translation>
    </message>
    <message>
        <source>Create a new Album with selected contents</source>
        <translation>Neues Album aus der Auswahl erstellen</translation>
    </message>
    <message>
        <source>Set current photo as Photo Album cover</source>
        <translation>Aktuelles Foto als Albumcover festlegen</translation>
    </message>
    <message>
        <source>Export to My Cache</source>
        <translation>In Mein Cache exportieren</translation>
    </message>
    <message>
        <source>Auto Backup iTunesDB</source>
        <translation>iTunesDB automatisch sichern</translation>
    </message>
    <message>
        <source>Backup iTunesDB</source>
        <translation>iTunesDB sichern</translation>
    </message>
    <message>
        <source>Restore iTunesDB</source>
        <translation>iTunesDB wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;File Filter</source>
        <translation>Datei&amp;filter</translation>
    </message>
    <message>
        <source>&amp;Preferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>C&amp;reate a new Playlist with selected contents</source>
        <translation>Neue Wiedergabeliste aus der Auswahl &amp;erstellen</translation>
    </message>
    <message>
        <source>Add to &amp;Photo Album ...</source>
        <translation>Zum &amp;Fotoalbum hinzufügen …</translation>
    </message>
    <message>
        <source>Move to another P&amp;hoto Album ...</source>
        <translation>In anderes F&amp;otoalbum verschieben …</translation>
    </message>
    <message>
        <source>Create a new Pho&amp;to Album with selected contents</source>
        <translation>Neues Fotoalbum aus der A&amp;uswahl erstellen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Drive 1</source>
        <translation>Laufwerk 1</translation>
    </message>
    <message>
        <source>Drive 2</source>
        <translation>Laufwerk 2</translation>
    </message>
    <message>
        <source>&amp;DVD Folder ...</source>
        <translation>&amp;DVD-Ordner …</translation>
    </message>
    <message>
        <source>&amp;IFO Files ...</source>
        <translation>&amp;IFO-Dateien …</translation>
    </message>
    <message>
        <source>ISO File ...</source>
        <translation>ISO-Datei …</translation>
    </message>
    <message>
        <source>&amp;Blu-ray Folder ...</source>
        <translation>&amp;Blu-ray-Ordner …</translation>
    </message>
    <message>
        <source>Camera Roll Folder</source>
        <translation>Kamerarollen-Ordner</translation>
    </message>
    <message>
        <source>Pictures Folder</source>
        <translation>Bilderordner</translation>
    </message>
    <message>
        <source>All &amp;Music</source>
        <translation>Alle &amp;Musik</translation>
    </message>
    <message>
        <source>All Mo&amp;vies</source>
        <translation>Alle &amp;Filme</translation>
    </message>
    <message>
        <source>All &amp;TV Shows</source>
        <translation>Alle &amp;TV-Sendungen</translation>
    </message>
    <message>
        <source>All &amp;Podcasts</source>
        <translation>Alle &amp;Podcasts</translation>
    </message>
    <message>
        <source>All iTunes &amp;U</source>
        <translation>Alle iTunes &amp;U</translation>
    </message>
    <message>
        <source>All &amp;Ringtones</source>
        <translation>Alle &amp;Klingeltöne</translation>
    </message>
    <message>
        <source>All &amp;Books</source>
        <translation>Alle &amp;Bücher</translation>
    </message>
    <message>
        <source>All Voice Mem&amp;os</source>
        <translation>Alle &amp;Sprachmemos</translation>
    </message>
    <message>
        <source>All Camera S&amp;hot</source>
        <translation>Alle Kameraauf&amp;nahmen</translation>
    </message>
    <message>
        <source>All C&amp;amera Roll</source>
        <translation>Alle Kamera&amp;rolle</translation>
    </message>
    <message>
        <source>All Pictur&amp;es</source>
        <translation>Alle B&amp;ilder</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>&amp;SMS</source>
        <translation>&amp;SMS</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation>&amp;Kontakte</translation>
    </message>
    <message>
        <source>Call &amp;List</source>
        <translation>Anruf&amp;liste</translation>
    </message>
    <message>
        <source>Delete &amp;selected items</source>
        <translation>&amp;Ausgewählte Elemente löschen</translation>
    </message>
    <message>
        <source>Delete &amp;checked items</source>
        <translation>&amp;Markierte Elemente löschen</translation>
    </message>
    <message>
        <source>Modify ID3 Info ...</source>
        <translation>ID3-Informationen ändern …</translation>
    </message>
    <message>
        <source>Artwork …</source>
        <translation>Cover …</translation>
    </message>
    <message>
        <source>Select Invert</source>
        <translation>Auswahl umkehren</translation>
    </message>
    <message>
        <source>All &amp;SMS</source>
        <translation>Alle &amp;SMS</translation>
    </message>
    <message>
        <source>All &amp;Contacts</source>
        <translation>Alle &amp;Kontakte</translation>
    </message>
    <message>
        <source>All Call &amp;List</source>
        <translation>Alle Anruf&amp;listen</translation>
    </message>
    <message>
        <source>All &amp;Files</source>
        <translation>Alle &amp;Dateien</translation>
    </message>
    <message>
        <source>Delete &amp;Playlist and Tracks from device</source>
        <translation>Wiedergabeliste und &amp;Titel vom Gerät löschen</translation>
    </message>
    <message>
        <source>&amp;Delete Photo Album</source>
        <translation>Fotoalbum &amp;löschen</translation>
    </message>
    <message>
        <source>ID3 &amp;Edit</source>
        <translation>ID3 &amp;bearbeiten</translation>
    </message>
    <message>
        <source>All &amp;IPHONES</source>
        <translation>Alle &amp;IPHONES</translation>
    </message>
    <message>
        <source>&amp;Find Lost File(s)</source>
        <translation>Verlorene Datei(en) &amp;suchen</translation>
    </message>
    <message>
        <source>Export All Books to &amp;PC</source>
        <translation>Alle Bücher auf den &amp;PC exportieren</translation>
    </message>
    <message>
        <source>Export All Books to &amp;iTunes</source>
        <translation>Alle Bücher in &amp;iTunes exportieren</translation>
    </message>
    <message>
        <source>Export All Books to &amp;Devices</source>
        <translation>Alle Bücher auf &amp;Geräte exportieren</translation>
    </message>
    <message>
        <source>Check Selected</source>
        <translation>Ausgewählte markieren</translation>
    </message>
    <message>
        <source>Uncheck Selected</source>
        <translation>Markierung der ausgewählten aufheben</translation>
    </message>
    <message>
        <source>Re&amp;name</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <translation>Ei&amp;genschaften …</translation>
    </message>
    <message>
        <source>C&amp;lear All</source>
        <translation>Alle &amp;leeren</translation>
    </message>
    <message>
        <source>Device connected.</source>
        <translation>Gerät verbunden.</translation>
    </message>
    <message>
        <source>The device is taking too long to connect. It appears in the device list when it is ready; if it does not, please disconnect it and connect it again.</source>
        <translation>Das Verbinden des Geräts dauert ungewöhnlich lange. Es erscheint in der Geräteliste, sobald es bereit ist; andernfalls trennen Sie es bitte und schließen es erneut an.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Device load failed! Please try to fix it as below:&lt;br&gt;1.Please install the latest iTunes.&lt;br&gt;2.Please restart the program to try again.</source>
        <translation>Das Gerät konnte nicht geladen werden. So können Sie das Problem beheben:&lt;br&gt;1. Installieren Sie die neueste Version von iTunes.&lt;br&gt;2. Starten Sie das Programm neu und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Connect to server failed. &lt;br&gt;Please check your computer connected to network or not, and the firewall prevented the program to network or not. &lt;br&gt;Then restart the program. &lt;br&gt;If still failed to connect, please contact our Support Team by:</source>
        <translation>Die Verbindung zum Server ist fehlgeschlagen. &lt;br&gt;Bitte prüfen Sie, ob Ihr Computer mit dem Netzwerk verbunden ist und ob eine Firewall dem Programm den Netzwerkzugriff verwehrt. &lt;br&gt;Starten Sie das Programm dann neu. &lt;br&gt;Schlägt die Verbindung weiterhin fehl, wenden Sie sich bitte an unser Support-Team:</translation>
    </message>
    <message>
        <source>There is an update version of current program. Please free download it from %1 official website to have more disabled functions due to iOS version limitation become enabled.</source>
        <translation>Eine neue Version des Programms ist verfügbar. Laden Sie sie kostenlos von der offiziellen Website von %1 herunter, damit Funktionen, die wegen der iOS-Version gesperrt sind, verfügbar werden.</translation>
    </message>
    <message>
        <source>The program has got update automatically, so some of disabled functions due to the iOS version limitation become enabled.</source>
        <translation>Das Programm wurde automatisch aktualisiert; einige Funktionen, die wegen der iOS-Version gesperrt waren, sind jetzt verfügbar.</translation>
    </message>
    <message>
        <source>For the current iOS version of the device, the program does not support your device temporarily.</source>
        <translation>Das Programm unterstützt Ihr Gerät mit dieser iOS-Version vorerst nicht.</translation>
    </message>
    <message>
        <source>For the current iOS version of the device, the program does not support the editing functions (import files, delete files, edit ID3 and Playlist) temporarily.</source>
        <translation>Für die iOS-Version dieses Geräts unterstützt das Programm die Bearbeitungsfunktionen (Dateien importieren, Dateien löschen, ID3 und Wiedergabelisten bearbeiten) vorerst nicht.</translation>
    </message>
    <message>
        <source>For the current iOS version of the device, the program does not support repairing function temporarily.</source>
        <translation>Für die iOS-Version dieses Geräts unterstützt das Programm die Reparaturfunktion vorerst nicht.</translation>
    </message>
    <message>
        <source>The database of your device has been damaged,&lt;br&gt;please sync with the iTunes or contact the support.</source>
        <translation>Die Datenbank Ihres Geräts ist beschädigt.&lt;br&gt;Bitte synchronisieren Sie das Gerät mit iTunes oder wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>For you to use the editing (Import,Delete,ID3 Edit,Playlist) functions of the current device, you must update to a later version of iTunes.</source>
        <translation>Um die Bearbeitungsfunktionen (Importieren, Löschen, ID3 bearbeiten, Wiedergabelisten) für dieses Gerät zu nutzen, müssen Sie iTunes auf eine neuere Version aktualisieren.</translation>
    </message>
    <message>
        <source>iOS 5 and above device need network connection when writing files. Please ensure that you have normal internet connectivity.</source>
        <translation>Geräte ab iOS 5 benötigen beim Schreiben von Dateien eine Netzwerkverbindung. Bitte stellen Sie sicher, dass eine Internetverbindung besteht.</translation>
    </message>
    <message>
        <source>, %1 MB</source>
        <translation>, %1 MB</translation>
    </message>
    <message>
        <source>, %1 hour(s)</source>
        <translation>, %1 Stunde(n)</translation>
    </message>
    <message>
        <source>Total: %1 file(s)</source>
        <translation>Gesamt: %1 Datei(en)</translation>
    </message>
    <message>
        <source>;Checked: %1 file(s)</source>
        <translation>; Markiert: %1 Datei(en)</translation>
    </message>
    <message>
        <source>Total: %1 Contact(s)</source>
        <translation>Gesamt: %1 Kontakt(e)</translation>
    </message>
    <message>
        <source>;Checked: %1 Contact(s)</source>
        <translation>; Markiert: %1 Kontakt(e)</translation>
    </message>
    <message>
        <source>To ensure your normal usage of the program, please update iTunes to the latest (The current version of your iTunes is not the newest).</source>
        <translation>Damit das Programm einwandfrei funktioniert, aktualisieren Sie bitte iTunes auf die neueste Version (die installierte Version ist nicht aktuell).</translation>
    </message>
    <message>
        <source>No optical drive found</source>
        <translation>Kein optisches Laufwerk gefunden</translation>
    </message>
</context>
<context>
    <name>MediaPreviewPane</name>
    <message>
        <source>Hide preview interface</source>
        <translation>Vorschau ausblenden</translation>
    </message>
    <message>
        <source>Show preview interface</source>
        <translation>Vorschau einblenden</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Change aspect ratio</source>
        <translation>Seitenverhältnis ändern</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorheriger Titel</translation>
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
        <source>Next</source>
        <translation>Nächster Titel</translation>
    </message>
    <message>
        <source>Mute Speakers</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Open Speakers</source>
        <translation>Ton ein</translation>
    </message>
    <message>
        <source>Adjust volume</source>
        <translation>Lautstärke einstellen</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>The music/movie could not be played</source>
        <translation>Die Musik bzw. der Film konnte nicht wiedergegeben werden</translation>
    </message>
    <message>
        <source>Protected files. The program does not support playing them.</source>
        <translation>Geschützte Dateien. Das Programm kann sie nicht wiedergeben.</translation>
    </message>
</context>
<context>
    <name>MyCacheForm</name>
    <message>
        <source>Check All</source>
        <translation>Alle markieren</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Alle Markierungen aufheben</translation>
    </message>
</context>
<context>
    <name>PMessageDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>For iOS 7 device, you need to click &quot;Trust&quot; on your device. Please follow the instruction below.</source>
        <translation>Auf Geräten mit iOS 7 müssen Sie auf dem Gerät auf „Vertrauen“ tippen. Bitte gehen Sie wie folgt vor.</translation>
    </message>
    <message>
        <source>1. If your device is locked, please enter passcode to unlock it.</source>
        <translation>1. Ist Ihr Gerät gesperrt, geben Sie den Code ein, um es zu entsperren.</translation>
    </message>
    <message>
        <source>2. Select &quot;Trust&quot; from the device&apos;s screen.</source>
        <translation>2. Wählen Sie auf dem Bildschirm des Geräts „Vertrauen“.</translation>
    </message>
    <message>
        <source>3. Please click the OK button to continue.</source>
        <translation>3. Klicken Sie auf „OK“, um fortzufahren.</translation>
    </message>
    <message>
        <source>Tips: If failed, please disconnect data line and connect your device again or run iTunes to complete connecting.</source>
        <translation>Tipp: Schlägt dies fehl, trennen Sie das Gerät vom Kabel und schließen Sie es erneut an, oder starten Sie iTunes, um die Verbindung herzustellen.</translation>
    </message>
    <message>
        <source>Apply to All</source>
        <translation>Auf alle anwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your device is password protected. Please follow the steps below to continue:
1. Enter the passcode on your device
2. Click the OK button again</source>
        <translation>Ihr Gerät ist mit einem Code geschützt. Bitte gehen Sie so vor, um fortzufahren:
1. Geben Sie den Code auf Ihrem Gerät ein
2. Klicken Sie erneut auf „OK“</translation>
    </message>
    <message>
        <source>Your device has not trusted this computer yet. Please click &quot;Trust&quot; button on your device and then click &quot;OK&quot;.</source>
        <translation>Ihr Gerät vertraut diesem Computer noch nicht. Bitte tippen Sie auf dem Gerät auf „Vertrauen“ und klicken Sie dann auf „OK“.</translation>
    </message>
    <message>
        <source>Device connecting, remaining time: %1s.</source>
        <translation>Gerät wird verbunden, verbleibende Zeit: %1 s.</translation>
    </message>
</context>
<context>
    <name>SelectDeviceDialog</name>
    <message>
        <source>Please select one target device you want to transfer files to:</source>
        <translation>Bitte wählen Sie das Gerät, auf das die Dateien übertragen werden sollen:</translation>
    </message>
    <message>
        <source>List Name</source>
        <translation>Listenname</translation>
    </message>
</context>
<context>
    <name>TreeRootNodeCell</name>
    <message>
        <source>Eject this device</source>
        <translation>Dieses Gerät auswerfen</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>loadmobilefaileddlg</name>
    <message>
        <source>Warning:</source>
        <translation>Warnung:</translation>
    </message>
    <message>
        <source>Could not connect to iTunes, therefore the program could not</source>
        <translation>Es konnte keine Verbindung zu iTunes hergestellt werden, daher kann das Programm</translation>
    </message>
    <message>
        <source>recognize iPhone,iTouch and iPad. But iPod would be ok.</source>
        <translation>iPhone, iPod touch und iPad nicht erkennen. Ein iPod funktioniert trotzdem.</translation>
    </message>
    <message>
        <source>Please try the following steps to solve it:</source>
        <translation>So können Sie das Problem beheben:</translation>
    </message>
    <message>
        <source>1. Start iTunes.</source>
        <translation>1. Starten Sie iTunes.</translation>
    </message>
    <message>
        <source>2. If device shows in iTunes, please exit iTunes.</source>
        <translation>2. Wird das Gerät in iTunes angezeigt, beenden Sie iTunes.</translation>
    </message>
    <message>
        <source>3. Restart this program.</source>
        <translation>3. Starten Sie dieses Programm neu.</translation>
    </message>
    <message>
        <source>Do not show this message again.</source>
        <translation>Diese Meldung nicht mehr anzeigen.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
