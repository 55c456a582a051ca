<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ContactDetailWdg</name>
    <message>
        <source>ringtone</source>
        <translation>Klingelton</translation>
    </message>
    <message>
        <source>birthday</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>ContactEditRightPartFrame</name>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ContactEditframe</name>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>mobile</source>
        <translation>mobil</translation>
    </message>
    <message>
        <source>home</source>
        <translation>privat</translation>
    </message>
    <message>
        <source>home page</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>add new address</source>
        <translation>neue Adresse hinzufügen</translation>
    </message>
    <message>
        <source>add field</source>
        <translation>Feld hinzufügen</translation>
    </message>
    <message>
        <source>Delete Contact</source>
        <translation>Kontakt löschen</translation>
    </message>
</context>
<context>
    <name>ContactView</name>
    <message>
        <source>Select Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not writable. Please select another one.</source>
        <translation>„%1“ ist nicht beschreibbar. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Transfer Results</source>
        <translation>Übertragungsergebnisse</translation>
    </message>
    <message>
        <source>Transfer Contacts in %1 Successfully.
</source>
        <translation>Kontakte von %1 erfolgreich übertragen.
</translation>
    </message>
    <message>
        <source>Transfer Contacts in %1 Failed.
</source>
        <translation>Übertragung der Kontakte von %1 fehlgeschlagen.
</translation>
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
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Import Contacts from *.csv file...</source>
        <translation>Kontakte aus *.csv-Datei importieren...</translation>
    </message>
    <message>
        <source>Import Contacts from vCard file(s)...</source>
        <translation>Kontakte aus vCard-Datei(en) importieren...</translation>
    </message>
    <message>
        <source>Export to PC ...</source>
        <translation>Auf den PC exportieren ...</translation>
    </message>
    <message>
        <source>Check Selected</source>
        <translation>Auswahl markieren</translation>
    </message>
    <message>
        <source>Uncheck Selected</source>
        <translation>Markierung der Auswahl aufheben</translation>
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
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Sort Order</source>
        <translation>Sortierreihenfolge</translation>
    </message>
    <message>
        <source>First,Last</source>
        <translation>Vorname, Nachname</translation>
    </message>
    <message>
        <source>Last,First</source>
        <translation>Nachname, Vorname</translation>
    </message>
    <message>
        <source>Display Order</source>
        <translation>Anzeigereihenfolge</translation>
    </message>
</context>
<context>
    <name>IMLineEditFrame</name>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
</context>
<context>
    <name>smsSaveMegTypeDialog</name>
    <message>
        <source>Select Output</source>
        <translation>Ausgabe wählen</translation>
    </message>
    <message>
        <source>Choose exporting mode:</source>
        <translation>Exportmodus wählen:</translation>
    </message>
    <message>
        <source>Export all information</source>
        <translation>Alle Informationen exportieren</translation>
    </message>
    <message>
        <source>Only export plain information (*.txt)</source>
        <translation>Nur reinen Text exportieren (*.txt)</translation>
    </message>
    <message>
        <source>Only export multimedia information</source>
        <translation>Nur Multimedia-Inhalte exportieren</translation>
    </message>
    <message>
        <source>Choose export type:</source>
        <translation>Exportformat wählen:</translation>
    </message>
    <message>
        <source>Export to .csv file for Google Contacts.</source>
        <translation>Als .csv-Datei für Google Contacts exportieren.</translation>
    </message>
    <message>
        <source>Export to .csv file for Hotmail Contacts.</source>
        <translation>Als .csv-Datei für Hotmail-Kontakte exportieren.</translation>
    </message>
    <message>
        <source>Export to .csv file for Yahoo Contacts.</source>
        <translation>Als .csv-Datei für Yahoo-Kontakte exportieren.</translation>
    </message>
    <message>
        <source>Export to .csv file for Outlook Contacts.</source>
        <translation>Als .csv-Datei für Outlook-Kontakte exportieren.</translation>
    </message>
    <message>
        <source>Export to vCard files(.vcf) for Outlook or Windows Contacts.</source>
        <translation>Als vCard-Dateien (.vcf) für Outlook oder Windows-Kontakte exportieren.</translation>
    </message>
    <message>
        <source>Export to vCard single file for other address Books.</source>
        <translation>Als eine vCard-Datei für andere Adressbücher exportieren.</translation>
    </message>
    <message>
        <source>Choose output file directory</source>
        <translation>Ausgabeordner wählen</translation>
    </message>
    <message>
        <source>open</source>
        <translation>öffnen</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>"%1" is not writable. Please select another one.</source>
        <translation>„%1“ ist nicht beschreibbar. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
</context>
</TS>
