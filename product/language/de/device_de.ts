<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AbstractDeviceItemData</name>
    <message>
        <source>CATEGORIES</source>
        <translation>KATEGORIEN</translation>
    </message>
    <message>
        <source>PLAYLISTS</source>
        <translation>WIEDERGABELISTEN</translation>
    </message>
    <message>
        <source>PHOTOS</source>
        <translation>FOTOS</translation>
    </message>
    <message>
        <source>RECORDINGS</source>
        <translation>AUFNAHMEN</translation>
    </message>
    <message>
        <source>IPHONES</source>
        <translation>IPHONES</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Call List</source>
        <translation>Anrufliste</translation>
    </message>
</context>
<context>
    <name>AllTrackPlaylist</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>AppleDevice</name>
    <message>
        <source>New Playlist</source>
        <translation>Neue Wiedergabeliste</translation>
    </message>
    <message>
        <source>New Album</source>
        <translation>Neues Album</translation>
    </message>
</context>
<context>
    <name>BackupDevice</name>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
</context>
<context>
    <name>DeviceModel</name>
    <message>
        <source>The device has been locked.If you want to operate the function of SMS and Contacts,&lt;br&gt;please enter the passcode on device to unlock it.&lt;br&gt;After then,you&apos;d better disconnect the data line of device and connect it again.</source>
        <translation>Das Gerät ist gesperrt. Um SMS und Kontakte zu verwenden,&lt;br&gt;geben Sie bitte den Code am Gerät ein, um es zu entsperren.&lt;br&gt;Trennen Sie danach das Gerät vom Kabel und schließen Sie es erneut an.</translation>
    </message>
    <message>
        <source>The contacts of the device is syncing by iCloud. Please close iCloud.</source>
        <translation>Die Kontakte des Geräts werden mit iCloud synchronisiert. Bitte schalten Sie iCloud aus.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>exported to computer</source>
        <translation>auf den Computer exportiert</translation>
    </message>
    <message>
        <source>imported into iTunes</source>
        <translation>in iTunes importiert</translation>
    </message>
    <message>
        <source>imported into device</source>
        <translation>auf das Gerät importiert</translation>
    </message>
    <message>
        <source>The %1 file(s) you have checked will be %2.</source>
        <translation>Die %1 markierte(n) Datei(en) werden %2.</translation>
    </message>
    <message>
        <source>Please do not close program or disconnect device while importing photo. You could backup the photo in device to computer firstly to ensure the data safty.</source>
        <translation>Bitte schließen Sie das Programm nicht und trennen Sie das Gerät nicht, während Fotos importiert werden. Sichern Sie die Fotos des Geräts am besten zuerst auf dem Computer, damit keine Daten verloren gehen.</translation>
    </message>
    <message>
        <source>This device does not support Ringtone.</source>
        <translation>Dieses Gerät unterstützt keine Klingeltöne.</translation>
    </message>
    <message>
        <source>Task Process</source>
        <translation>Aufgabenfortschritt</translation>
    </message>
    <message>
        <source>Select Target Device</source>
        <translation>Zielgerät auswählen</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Verarbeitung</translation>
    </message>
    <message>
        <source> checked item(s) will be deleted. Are you sure?</source>
        <translation> markierte(s) Element(e) werden gelöscht. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source> selected item(s) will be deleted. Are you sure?</source>
        <translation> ausgewählte(s) Element(e) werden gelöscht. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Delete File(s)</source>
        <translation>Datei(en) löschen</translation>
    </message>
    <message>
        <source>Delete Photo Album</source>
        <translation>Fotoalbum löschen</translation>
    </message>
    <message>
        <source>Delete the &quot;%1&quot; and photos in the Photo Album. Are you sure?</source>
        <translation>„%1“ und die Fotos im Fotoalbum werden gelöscht. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Delete the &quot;%1&quot;. Are you sure?</source>
        <translation>„%1“ wird gelöscht. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Delete Playlist</source>
        <translation>Wiedergabeliste löschen</translation>
    </message>
    <message>
        <source>Delete the &quot;%1&quot; and files in the Playlist. Are you sure?</source>
        <translation>„%1“ und die Dateien der Wiedergabeliste werden gelöscht. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Select Target Photo Album</source>
        <translation>Ziel-Fotoalbum auswählen</translation>
    </message>
    <message>
        <source>Select Target Playlist</source>
        <translation>Ziel-Wiedergabeliste auswählen</translation>
    </message>
    <message>
        <source>Please select one target Photo Album you want to move files to:</source>
        <translation>Bitte wählen Sie das Fotoalbum, in das die Dateien verschoben werden sollen:</translation>
    </message>
    <message>
        <source>Please select one target Playlist you want to move files to:</source>
        <translation>Bitte wählen Sie die Wiedergabeliste, in die die Dateien verschoben werden sollen:</translation>
    </message>
    <message>
        <source>Please select the target Photo Album you want to add files to:</source>
        <translation>Bitte wählen Sie das Fotoalbum, zu dem die Dateien hinzugefügt werden sollen:</translation>
    </message>
    <message>
        <source>Please select the target Playlist you want to add files to:</source>
        <translation>Bitte wählen Sie die Wiedergabeliste, zu der die Dateien hinzugefügt werden sollen:</translation>
    </message>
    <message>
        <source>Please install iTunes first.</source>
        <translation>Bitte installieren Sie zuerst iTunes.</translation>
    </message>
    <message>
        <source>The device connected does not support Books. Please connect the support one.</source>
        <translation>Das angeschlossene Gerät unterstützt keine Bücher. Bitte schließen Sie ein Gerät an, das Bücher unterstützt.</translation>
    </message>
    <message>
        <source>Connection failed, please disconnect data line and connect your device again or run iTunes to complete connecting.</source>
        <translation>Die Verbindung ist fehlgeschlagen. Bitte trennen Sie das Gerät vom Kabel und schließen Sie es erneut an, oder starten Sie iTunes, um die Verbindung herzustellen.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not writable. Please select another one.</source>
        <translation>In „%1“ kann nicht geschrieben werden. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Transferring</source>
        <translation>Übertragung läuft</translation>
    </message>
    <message>
        <source>iTunes is running. We need to close it for importing the file(s) to iTunes.</source>
        <translation>iTunes läuft. Zum Importieren der Datei(en) in iTunes muss es beendet werden.</translation>
    </message>
    <message>
        <source>iTunes could not be closed. Please close it and try again.</source>
        <translation>iTunes konnte nicht beendet werden. Bitte beenden Sie iTunes und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Übertragung</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists.</source>
        <translation>„%1“ ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>There is not enough space for &quot;%1&quot;. Please choose another folder.</source>
        <translation>Für „%1“ ist nicht genügend Speicherplatz frei. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>File(s) need to convert</source>
        <translation>Zu konvertierende Datei(en)</translation>
    </message>
    <message>
        <source>The profile settings of the listed files are not supported by the device.</source>
        <translation>Die Profileinstellungen der aufgeführten Dateien werden vom Gerät nicht unterstützt.</translation>
    </message>
    <message>
        <source>Click &quot;OK&quot; to skip these files and start converting other files. Click &quot;Cancel&quot; to return to main interface and set the profile again.</source>
        <translation>Klicken Sie auf „OK“, um diese Dateien zu überspringen und die übrigen zu konvertieren. Klicken Sie auf „Abbrechen“, um zum Hauptfenster zurückzukehren und das Profil neu festzulegen.</translation>
    </message>
    <message>
        <source>The operation cannot be completed because the item &quot;%1&quot; is in use.</source>
        <translation>Der Vorgang kann nicht abgeschlossen werden, weil „%1“ gerade verwendet wird.</translation>
    </message>
    <message>
        <source>The device have not enough free space</source>
        <translation>Auf dem Gerät ist nicht genügend Speicherplatz frei</translation>
    </message>
    <message>
        <source>All Support Ringtone Files</source>
        <translation>Alle unterstützten Klingeltondateien</translation>
    </message>
</context>
<context>
    <name>MediaPlaylist</name>
    <message>
        <source>ePub</source>
        <translation>ePub</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Select File(s)</source>
        <translation>Datei(en) auswählen</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
</context>
<context>
    <name>TipDevice</name>
    <message>
        <source>No Device</source>
        <translation>Kein Gerät</translation>
    </message>
</context>
<context>
    <name>deviceitem_name</name>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filme</translation>
    </message>
    <message>
        <source>TV Shows</source>
        <translation>TV-Sendungen</translation>
    </message>
    <message>
        <source>Podcasts</source>
        <translation>Podcasts</translation>
    </message>
    <message>
        <source>iTunes U</source>
        <translation>iTunes U</translation>
    </message>
    <message>
        <source>Ringtones</source>
        <translation>Klingeltöne</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Bücher</translation>
    </message>
    <message>
        <source>Voice Memos</source>
        <translation>Sprachmemos</translation>
    </message>
    <message>
        <source>Photo Library</source>
        <translation>Fotomediathek</translation>
    </message>
    <message>
        <source>Camera Roll</source>
        <translation>Kamerarolle</translation>
    </message>
    <message>
        <source>Camera Shots</source>
        <translation>Kameraaufnahmen</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Call List</source>
        <translation>Anrufliste</translation>
    </message>
</context>
</TS>
