<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BSmsToolBarForm</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Import Contacts to device</source>
        <translation>Kontakte auf das Gerät importieren</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>Export file(s) to PC</source>
        <translation>Datei(en) auf den PC exportieren</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete the checked contacts</source>
        <translation>Die markierten Kontakte löschen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Restore the Contacts of device</source>
        <translation>Die Kontakte des Geräts wiederherstellen</translation>
    </message>
    <message>
        <source>Import Contacts from *.csv file...</source>
        <translation>Kontakte aus einer *.csv-Datei importieren...</translation>
    </message>
    <message>
        <source>Import Contacts from vCard file(s)...</source>
        <translation>Kontakte aus vCard-Datei(en) importieren...</translation>
    </message>
</context>
<context>
    <name>ContactDeviceCommands</name>
    <message>
        <source>Delete Backup Item</source>
        <translation>Sicherungseintrag löschen</translation>
    </message>
    <message>
        <source>Delete the &quot;%1&quot;. Are you sure?</source>
        <translation>„%1“ wird gelöscht. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be deleted. Please check that its folder may be changed.</source>
        <translation>„%1“ konnte nicht gelöscht werden. Bitte prüfen Sie, ob sein Ordner geändert werden darf.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>The device was disconnected before its contacts were written. Its contacts are either as they were or hold the whole change, never a part of it.</source>
        <translation>Die Verbindung zum Gerät wurde getrennt, bevor seine Kontakte geschrieben waren. Seine Kontakte sind entweder unverändert oder enthalten die ganze Änderung, nie nur einen Teil davon.</translation>
    </message>
    <message>
        <source> checked item(s) will be deleted. Are you sure?</source>
        <translation> markierte(s) Element(e) werden gelöscht. Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Delete Contact(s)</source>
        <translation>Kontakt(e) löschen</translation>
    </message>
    <message>
        <source>The contacts could not be deleted from the device.</source>
        <translation>Die Kontakte konnten nicht vom Gerät gelöscht werden.</translation>
    </message>
    <message>
        <source>The contacts could not be exported.</source>
        <translation>Die Kontakte konnten nicht exportiert werden.</translation>
    </message>
    <message>
        <source>Transfer Contacts in %1 Failed.
</source>
        <translation>Übertragung der Kontakte von %1 fehlgeschlagen.
</translation>
    </message>
    <message>
        <source>Transfer Contacts in %1 Successfully.
</source>
        <translation>Kontakte von %1 erfolgreich übertragen.
</translation>
    </message>
    <message>
        <source>Transfer Results</source>
        <translation>Übertragungsergebnis</translation>
    </message>
    <message>
        <source>All Support vCard Files</source>
        <translation>Alle unterstützten vCard-Dateien</translation>
    </message>
    <message>
        <source>All Support CSV Files</source>
        <translation>Alle unterstützten CSV-Dateien</translation>
    </message>
    <message>
        <source>All Support Contact Files</source>
        <translation>Alle unterstützten Kontaktdateien</translation>
    </message>
    <message>
        <source>The contacts of %1 could not be imported: the file is damaged or holds no contact.</source>
        <translation>Die Kontakte aus %1 konnten nicht importiert werden: Die Datei ist beschädigt oder enthält keinen Kontakt.</translation>
    </message>
    <message>
        <source>There is no device found. Please connect the device with Contacts.</source>
        <translation>Es wurde kein Gerät gefunden. Bitte schließen Sie das Gerät mit Kontakten an.</translation>
    </message>
    <message>
        <source>The target device can not support importing Contacts. Please connect the device with Contacts.</source>
        <translation>Das Zielgerät unterstützt keinen Import von Kontakten. Bitte schließen Sie das Gerät mit Kontakten an.</translation>
    </message>
    <message>
        <source>Restore Contact(s)</source>
        <translation>Kontakt(e) wiederherstellen</translation>
    </message>
    <message>
        <source>All Contacts of the device will be cleared up and replaced by the selected backuped files.&lt;br&gt;Are you sure to restore the Contacts?</source>
        <translation>Alle Kontakte des Geräts werden gelöscht und durch die gewählte Sicherung ersetzt.&lt;br&gt;Möchten Sie die Kontakte wirklich wiederherstellen?</translation>
    </message>
    <message>
        <source>The contacts of the device could not be restored from the backup.</source>
        <translation>Die Kontakte des Geräts konnten nicht aus der Sicherung wiederhergestellt werden.</translation>
    </message>
</context>
<context>
    <name>DndDlg</name>
    <message>
        <source>There are several fields in the csv file and match with xx fields in device successfully. You could modify matched conditions in the below list.</source>
        <translation>Die CSV-Datei enthält mehrere Felder, von denen xx Feldern des Geräts zugeordnet wurden. Sie können die Zuordnung in der Liste unten ändern.</translation>
    </message>
    <message>
        <source>There are %1 fields in the csv file and match with %2 fields in device successfully. You could modify matched conditions in the below list.</source>
        <translation>Die CSV-Datei enthält %1 Felder, von denen %2 Feldern des Geräts zugeordnet wurden. Sie können die Zuordnung in der Liste unten ändern.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Textfeld</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>The checked options are the matched items between imported .csv file and device.If you think the match is inaccurate, please drag the items from the rightmost 'device' list and drop it to corresponding place of the 'device' list.</source>
        <translation>Die markierten Einträge sind die Zuordnungen zwischen der importierten .csv-Datei und dem Gerät. Wenn eine Zuordnung nicht stimmt, ziehen Sie die Einträge aus der rechten Liste „Gerät“ an die passende Stelle der Spalte „Gerät“.</translation>
    </message>
    <message>
        <source>csv</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>device</source>
        <translation>Gerät</translation>
    </message>
</context>
<context>
    <name>TrackView</name>
    <message>
        <source>Transfer SMS in %1 Successfully.
</source>
        <translation>SMS von %1 erfolgreich übertragen.
</translation>
    </message>
    <message>
        <source>Transfer SMS in %1 Failed.
</source>
        <translation>Übertragung der SMS von %1 fehlgeschlagen.
</translation>
    </message>
    <message>
        <source>Transfer Contacts in %1 Successfully.
</source>
        <translation>Kontakte von %1 erfolgreich übertragen.
</translation>
    </message>
    <message>
        <source>Transfer Call List in %1 Successfully.</source>
        <translation>Anrufliste von %1 erfolgreich übertragen.</translation>
    </message>
    <message>
        <source>Transfer Call List in %1 Failed.</source>
        <translation>Übertragung der Anrufliste von %1 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Transfer Contacts in %1 Failed.
</source>
        <translation>Übertragung der Kontakte von %1 fehlgeschlagen.
</translation>
    </message>
    <message>
        <source>Transfer Results</source>
        <translation>Übertragungsergebnis</translation>
    </message>
    <message>
        <source>Transfer SMS in %1 Successfully.</source>
        <translation>SMS von %1 erfolgreich übertragen.</translation>
    </message>
    <message>
        <source>Transfer SMS in %1 Failed.</source>
        <translation>Übertragung der SMS von %1 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Backup SMS in %1 Successfully.
</source>
        <translation>SMS von %1 erfolgreich gesichert.
</translation>
    </message>
    <message>
        <source>Backup SMS in %1 Failed.
</source>
        <translation>Sicherung der SMS von %1 fehlgeschlagen.
</translation>
    </message>
    <message>
        <source>Backup Contacts in %1 Successfully.
</source>
        <translation>Kontakte von %1 erfolgreich gesichert.
</translation>
    </message>
    <message>
        <source>Backup Contacts in %1 Failed.
</source>
        <translation>Sicherung der Kontakte von %1 fehlgeschlagen.
</translation>
    </message>
    <message>
        <source>Backup Call List in %1 Successfully.</source>
        <translation>Anrufliste von %1 erfolgreich gesichert.</translation>
    </message>
    <message>
        <source>Backup Call List in %1 Failed.</source>
        <translation>Sicherung der Anrufliste von %1 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Backup Results</source>
        <translation>Sicherungsergebnis</translation>
    </message>
</context>
<context>
    <name>TransferContact</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>No column of the file is matched with a field of the device, so no contact would be imported.&lt;br&gt;Do you want to match the columns again?</source>
        <translation>Keine Spalte der Datei ist einem Feld des Geräts zugeordnet, daher würde kein Kontakt importiert.&lt;br&gt;Möchten Sie die Spalten erneut zuordnen?</translation>
    </message>
</context>
</TS>