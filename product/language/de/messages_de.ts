<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>SMSContactDelegate</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Message Send Failure</source>
        <translation>Senden der Nachricht fehlgeschlagen</translation>
    </message>
    <message>
        <source>Attachment: 1 Video</source>
        <translation>Anhang: 1 Video</translation>
    </message>
    <message>
        <source>Attachment: 1 Audio</source>
        <translation>Anhang: 1 Audio</translation>
    </message>
    <message>
        <source>Attachment: 1 Image</source>
        <translation>Anhang: 1 Bild</translation>
    </message>
</context>
<context>
    <name>SmsSaveThread</name>
    <message>
        <source> At %1
</source>
        <translation> am %1
</translation>
    </message>
    <message>
        <source>	Message %1:
</source>
        <translation>	Nachricht %1:
</translation>
    </message>
</context>
<context>
    <name>SmsView</name>
    <message>
        <source>From </source>
        <translation>Von </translation>
    </message>
    <message>
        <source>To </source>
        <translation>An </translation>
    </message>
    <message>
        <source>Export all messages of the contact.</source>
        <translation>Alle Nachrichten des Kontakts exportieren.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete (%1)</source>
        <translation>Löschen (%1)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Verarbeitung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>These attachments could not be written:
%1</source>
        <translation>Diese Anhänge konnten nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <source>Transfer Results</source>
        <translation>Übertragungsergebnisse</translation>
    </message>
    <message>
        <source>Transfer SMS in %1 Successfully.
</source>
        <translation>SMS aus %1 erfolgreich übertragen.
</translation>
    </message>
    <message>
        <source>Export the current message.</source>
        <translation>Die aktuelle Nachricht exportieren.</translation>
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
        <source>The folder &quot;%1&quot; could not be made.</source>
        <translation>Der Ordner „%1“ konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.</source>
        <translation>Die Datei „%1“ konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The attachment could not be written into &quot;%1&quot;.</source>
        <translation>Der Anhang konnte nicht in „%1“ geschrieben werden.</translation>
    </message>
</context>
</TS>
