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
</context>
</TS>
