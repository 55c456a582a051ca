<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AbstractPlaylist</name>
    <message>
        <source>Task Process</source>
        <translation>Aufgabenfortschritt</translation>
    </message>
</context>
<context>
    <name>AddFileProcessingDlg</name>
    <message>
        <source>Add File(s)</source>
        <translation>Datei(en) hinzufügen</translation>
    </message>
    <message>
        <source>Processing:</source>
        <translation>Verarbeitung:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <source>Scanning. Please wait a moment.</source>
        <translation>Dateien werden durchsucht. Bitte warten Sie einen Moment.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Processing:%1</source>
        <translation>Verarbeitung: %1</translation>
    </message>
    <message>
        <source>Result:%1</source>
        <translation>Ergebnis: %1</translation>
    </message>
</context>
<context>
    <name>IMFileInputFilter</name>
    <message>
        <source>All Support Video Files</source>
        <translation>Alle unterstützten Videodateien</translation>
    </message>
    <message>
        <source>All Support Audio Files</source>
        <translation>Alle unterstützten Audiodateien</translation>
    </message>
    <message>
        <source>All Support Image Files</source>
        <translation>Alle unterstützten Bilddateien</translation>
    </message>
    <message>
        <source>All Support Books Files</source>
        <translation>Alle unterstützten Buchdateien</translation>
    </message>
    <message>
        <source>All Support Ringtone Files</source>
        <translation>Alle unterstützten Klingeltondateien</translation>
    </message>
    <message>
        <source>All Support Files</source>
        <translation>Alle unterstützten Dateien</translation>
    </message>
</context>
<context>
    <name>IPhoneTransferResultDlg</name>
    <message>
        <source>Transfer</source>
        <translation>Übertragung</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ImpPictureDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
</context>
<context>
    <name>ImportFilesFilter</name>
    <message>
        <source>Just Transfer</source>
        <translation>Nur übertragen</translation>
    </message>
    <message>
        <source>Need Convert</source>
        <translation>Konvertierung nötig</translation>
    </message>
    <message>
        <source>Not Supported</source>
        <translation>Nicht unterstützt</translation>
    </message>
    <message>
        <source>File Not Exist</source>
        <translation>Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Scanning File(s)</source>
        <translation>Datei(en) werden durchsucht</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Verarbeitung</translation>
    </message>
</context>
<context>
    <name>OptionDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Ausgabeordner:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Snapshot Folder:</source>
        <translation>Ordner für Schnappschüsse:</translation>
    </message>
    <message>
        <source>Snapshot Format:</source>
        <translation>Format der Schnappschüsse:</translation>
    </message>
    <message>
        <source>Conversion Done</source>
        <translation>Nach der Konvertierung</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Aktion:</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>CPU Affinity:</source>
        <translation>CPU-Zuordnung:</translation>
    </message>
    <message>
        <source>CPU 0</source>
        <translation>CPU 0</translation>
    </message>
    <message>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <source>Enable NVIDIA GPU Acceleration</source>
        <translation>NVIDIA-GPU-Beschleunigung aktivieren</translation>
    </message>
    <message>
        <source>Enable AMD APP Acceleration</source>
        <translation>AMD-APP-Beschleunigung aktivieren</translation>
    </message>
    <message>
        <source>Update Settings</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Check for Updates Automatically:</source>
        <translation>Automatisch nach Updates suchen:</translation>
    </message>
    <message>
        <source>DVD</source>
        <translation>DVD</translation>
    </message>
    <message>
        <source>DVD Loading Mode</source>
        <translation>DVD-Lademodus</translation>
    </message>
    <message>
        <source>DVD Navigator Mode (Recommended)</source>
        <translation>DVD-Navigator-Modus (empfohlen)</translation>
    </message>
    <message>
        <source>DVD Parser Mode</source>
        <translation>DVD-Parser-Modus</translation>
    </message>
    <message>
        <source>Show mode selection when loading DVD</source>
        <translation>Modusauswahl beim Laden einer DVD anzeigen</translation>
    </message>
    <message>
        <source>No Action</source>
        <translation>Nichts tun</translation>
    </message>
    <message>
        <source>Shut Down</source>
        <translation>Computer herunterfahren</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>Mehr erfahren …</translation>
    </message>
    <message>
        <source>CPU %1</source>
        <translation>CPU %1</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not writable. Please select another one.</source>
        <translation>In „%1“ kann nicht geschrieben werden. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Select Snapshot Folder</source>
        <translation>Ordner für Schnappschüsse auswählen</translation>
    </message>
    <message>
        <source>You have changed some settings. Do you want to save the changes before exiting?</source>
        <translation>Sie haben Einstellungen geändert. Möchten Sie die Änderungen vor dem Schließen speichern?</translation>
    </message>
</context>
<context>
    <name>RePlaceDlg</name>
    <message>
        <source>Transfer</source>
        <translation>Übertragung</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Auto Rename</source>
        <translation>Automatisch umbenennen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Apply to All</source>
        <translation>Auf alle anwenden</translation>
    </message>
</context>
<context>
    <name>SingleSelectListDlg</name>
    <message>
        <source>Select Target Device</source>
        <translation>Zielgerät auswählen</translation>
    </message>
    <message>
        <source>Please Select the target device you want to copy files to</source>
        <translation>Bitte wählen Sie das Gerät, auf das die Dateien kopiert werden sollen</translation>
    </message>
    <message>
        <source>List Name</source>
        <translation>Listenname</translation>
    </message>
</context>
<context>
    <name>TransferProgressForm</name>
    <message>
        <source>Task Process</source>
        <translation>Aufgabenfortschritt</translation>
    </message>
    <message>
        <source>Creating File:</source>
        <translation>Datei wird erstellt:</translation>
    </message>
    <message>
        <source>Show Preview</source>
        <translation>Vorschau anzeigen</translation>
    </message>
    <message>
        <source>Total Files:</source>
        <translation>Dateien gesamt:</translation>
    </message>
    <message>
        <source>Succeeded:</source>
        <translation>Erfolgreich:</translation>
    </message>
    <message>
        <source>Failed:</source>
        <translation>Fehlgeschlagen:</translation>
    </message>
    <message>
        <source>Show details</source>
        <translation>Details einblenden</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Details ausblenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Total Files: %1</source>
        <translation>Dateien gesamt: %1</translation>
    </message>
    <message>
        <source>Succeeded: %1</source>
        <translation>Erfolgreich: %1</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Analyzing file info:</source>
        <translation>Dateiinformationen werden analysiert:</translation>
    </message>
    <message>
        <source>Deleting files...</source>
        <translation>Dateien werden gelöscht …</translation>
    </message>
    <message>
        <source>Transfering files...</source>
        <translation>Dateien werden übertragen …</translation>
    </message>
    <message>
        <source>Stopping task ...</source>
        <translation>Aufgabe wird beendet …</translation>
    </message>
    <message>
        <source>Processing data ...</source>
        <translation>Daten werden verarbeitet …</translation>
    </message>
    <message>
        <source>Completed!</source>
        <translation>Fertig!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Unknown error occured:&lt;br&gt;please reconnect your device and make sure the validity of your files.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten:&lt;br&gt;Bitte schließen Sie Ihr Gerät erneut an und prüfen Sie, ob Ihre Dateien gültig sind.</translation>
    </message>
    <message>
        <source>Conversion failed:</source>
        <translation>Konvertierung fehlgeschlagen:</translation>
    </message>
    <message>
        <source>Conversion Completed 
</source>
        <translation>Konvertierung abgeschlossen 
</translation>
    </message>
    <message>
        <source>Delete failed:</source>
        <translation>Löschen fehlgeschlagen:</translation>
    </message>
    <message>
        <source>Transfer failed:</source>
        <translation>Übertragung fehlgeschlagen:</translation>
    </message>
    <message>
        <source>Delete Completed 
</source>
        <translation>Löschen abgeschlossen 
</translation>
    </message>
    <message>
        <source>Transfer Completed 
</source>
        <translation>Übertragung abgeschlossen 
</translation>
    </message>
    <message>
        <source>Reason for failure: there is no enough space on your device.
</source>
        <translation>Ursache: Auf Ihrem Gerät ist nicht genügend Speicherplatz frei.
</translation>
    </message>
    <message>
        <source>Task canceled.</source>
        <translation>Aufgabe abgebrochen.</translation>
    </message>
    <message>
        <source>Delete File(s)</source>
        <translation>Datei(en) löschen</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Übertragung</translation>
    </message>
    <message>
        <source>Are you sure to cancel deleting?</source>
        <translation>Möchten Sie das Löschen wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Are you sure to cancel transferring?</source>
        <translation>Möchten Sie die Übertragung wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Are you sure to cancel this task?</source>
        <translation>Möchten Sie diese Aufgabe wirklich abbrechen?</translation>
    </message>
    <message>
        <source>The conversion profiles could not be loaded.</source>
        <translation>Die Konvertierungsprofile konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>No output profile suits it.</source>
        <translation>Kein Ausgabeprofil passt dazu.</translation>
    </message>
    <message>
        <source>Its output cannot be written into &quot;%1&quot;.</source>
        <translation>Die Ausgabe kann nicht in „%1“ geschrieben werden.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The files could not be loaded for conversion.</source>
        <translation>Die Dateien konnten nicht zur Konvertierung geladen werden.</translation>
    </message>
    <message>
        <source>Creating File: %1</source>
        <translation>Datei wird erstellt: %1</translation>
    </message>
    <message>
        <source>Converting files...</source>
        <translation>Dateien werden konvertiert …</translation>
    </message>
    <message>
        <source>The device is no longer connected; nothing was transferred.</source>
        <translation>Das Gerät ist nicht mehr verbunden; es wurde nichts übertragen.</translation>
    </message>
    <message>
        <source>The converted files are kept in &quot;%1&quot;.</source>
        <translation>Die konvertierten Dateien liegen in „%1“.</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Konvertierung</translation>
    </message>
    <message>
        <source>Are you sure to cancel conversion?</source>
        <translation>Möchten Sie die Konvertierung wirklich abbrechen?</translation>
    </message>
</context>
<context>
    <name>exportMessageDlg</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>preferencesdlg</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Show Contents</source>
        <translation>Inhalte</translation>
    </message>
    <message>
        <source>My Cache</source>
        <translation>Mein Cache</translation>
    </message>
    <message>
        <source>Rip/Convert</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Shut task process window when task is completed.</source>
        <translation>Fortschrittsfenster schließen, wenn die Aufgabe abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Pop up prompt window when importing files that need to convert.</source>
        <translation>Nachfragen, wenn zu importierende Dateien konvertiert werden müssen.</translation>
    </message>
    <message>
        <source>iTunes Temporary Folder</source>
        <translation>Temporärer Ordner für iTunes</translation>
    </message>
    <message>
        <source>Local Destination:</source>
        <translation>Lokales Ziel:</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Error Report:</source>
        <translation>Fehlerbericht:</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Update Settings</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Check for Updates Automatically:</source>
        <translation>Automatisch nach Updates suchen:</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>KATEGORIEN</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Podcasts</source>
        <translation>Podcasts</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>iTunes U</source>
        <translation>iTunes U</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filme</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Bücher</translation>
    </message>
    <message>
        <source>Ringtones</source>
        <translation>Klingeltöne</translation>
    </message>
    <message>
        <source>TV Shows</source>
        <translation>TV-Sendungen</translation>
    </message>
    <message>
        <source>PLAYLIST</source>
        <translation>WIEDERGABELISTE</translation>
    </message>
    <message>
        <source>Smart Playlist</source>
        <translation>Intelligente Wiedergabeliste</translation>
    </message>
    <message>
        <source>Custom Playlist</source>
        <translation>Eigene Wiedergabeliste</translation>
    </message>
    <message>
        <source>PHOTOS</source>
        <translation>FOTOS</translation>
    </message>
    <message>
        <source>Camera Roll</source>
        <translation>Kamerarolle</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>RECORDINGS</source>
        <translation>AUFNAHMEN</translation>
    </message>
    <message>
        <source>Camera Shot</source>
        <translation>Kameraaufnahmen</translation>
    </message>
    <message>
        <source>Voice Memos</source>
        <translation>Sprachmemos</translation>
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
    <message>
        <source>File Conflict Resolution</source>
        <translation>Bei Dateikonflikten</translation>
    </message>
    <message>
        <source>Ask me</source>
        <translation>Nachfragen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Auto Rename</source>
        <translation>Automatisch umbenennen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>DVD Loading Mode</source>
        <translation>DVD-Lademodus</translation>
    </message>
    <message>
        <source>DVD Navigator Mode (Recommended)</source>
        <translation>DVD-Navigator-Modus (empfohlen)</translation>
    </message>
    <message>
        <source>DVD Parser Mode</source>
        <translation>DVD-Parser-Modus</translation>
    </message>
    <message>
        <source>Show mode selection when loading DVD</source>
        <translation>Modusauswahl beim Laden einer DVD anzeigen</translation>
    </message>
    <message>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
    <message>
        <source>Enable NVIDIA GPU Acceleration</source>
        <translation>NVIDIA-GPU-Beschleunigung aktivieren</translation>
    </message>
    <message>
        <source>Enable AMD APP Acceleration</source>
        <translation>AMD-APP-Beschleunigung aktivieren</translation>
    </message>
    <message>
        <source>Folder Organization</source>
        <translation>Ordnerstruktur</translation>
    </message>
    <message>
        <source>Output to one general folder</source>
        <translation>Alles in einen Ordner ausgeben</translation>
    </message>
    <message>
        <source>Create sub folder by:</source>
        <translation>Unterordner anlegen nach:</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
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
        <source>Directory:</source>
        <translation>Ordner:</translation>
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
        <source>iPhones Backup</source>
        <translation>iPhone-Sicherung</translation>
    </message>
    <message>
        <source>Select backup folder</source>
        <translation>Sicherungsordner auswählen</translation>
    </message>
    <message>
        <source>Open backup folder</source>
        <translation>Sicherungsordner öffnen</translation>
    </message>
    <message>
        <source>Learn more...</source>
        <translation>Mehr erfahren …</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>DVD</source>
        <translation>DVD</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not writable. Please select another one.</source>
        <translation>In „%1“ kann nicht geschrieben werden. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The directory change may cause failed to load the former backup files. Continue?</source>
        <translation>Nach dem Wechsel des Ordners lassen sich frühere Sicherungen eventuell nicht mehr laden. Fortfahren?</translation>
    </message>
    <message>
        <source>Select Backup Folder</source>
        <translation>Sicherungsordner auswählen</translation>
    </message>
    <message>
        <source>Select Output Folder</source>
        <translation>Ausgabeordner auswählen</translation>
    </message>
    <message>
        <source>The error report could not copy:
%1</source>
        <translation>Der Fehlerbericht konnte nicht kopiert werden:
%1</translation>
    </message>
    <message>
        <source>There is no log to report yet.</source>
        <translation>Es gibt noch kein Protokoll für einen Bericht.</translation>
    </message>
    <message>
        <source>You have changed some settings. Do you want to save the changes before exiting?</source>
        <translation>Sie haben Einstellungen geändert. Möchten Sie die Änderungen vor dem Schließen speichern?</translation>
    </message>
</context>
</TS>
