<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Attachment</name>
    <message>
        <location filename="../../../corvane/pim/backup/Attachment.cpp" line="47"/>
        <location filename="../../../corvane/pim/backup/Attachment.cpp" line="108"/>
        <source>Processing</source>
        <translation>Wird verarbeitet</translation>
    </message>
    <message>
        <location filename="../../../corvane/pim/backup/Attachment.cpp" line="91"/>
        <source>Loading SMS and Contacts, this may last several minutes.</source>
        <translation>SMS und Kontakte werden geladen, das kann einige Minuten dauern.</translation>
    </message>
</context>
<context>
    <name>CalllistView</name>
    <message>
        <location filename="../../../corvane/pim/calls/CalllistView.cpp" line="74"/>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <location filename="../../../corvane/pim/calls/CalllistView.cpp" line="74"/>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location filename="../../../corvane/pim/calls/CalllistView.cpp" line="74"/>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <location filename="../../../corvane/pim/calls/CalllistView.cpp" line="95"/>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location filename="../../../corvane/pim/calls/CalllistView.cpp" line="96"/>
        <source>Show all calls</source>
        <translation>Alle Anrufe anzeigen</translation>
    </message>
    <message>
        <location filename="../../../corvane/pim/calls/CalllistView.cpp" line="97"/>
        <source>Missed</source>
        <translation>Verpasst</translation>
    </message>
    <message>
        <location filename="../../../corvane/pim/calls/CalllistView.cpp" line="98"/>
        <source>Show missed calls</source>
        <translation>Verpasste Anrufe anzeigen</translation>
    </message>
    <message>
        <location filename="../../../corvane/pim/calls/CalllistView.cpp" line="242"/>
        <source>Outgoing Call</source>
        <translation>Ausgehender Anruf</translation>
    </message>
    <message>
        <location filename="../../../corvane/pim/calls/CalllistView.cpp" line="243"/>
        <source>Missed Call</source>
        <translation>Verpasster Anruf</translation>
    </message>
    <message>
        <location filename="../../../corvane/pim/calls/CalllistView.cpp" line="244"/>
        <source>Incoming Call</source>
        <translation>Eingehender Anruf</translation>
    </message>
</context>
<context>
    <name>ContactDetailModel</name>
    <message>
        <location filename="../../../corvane/pim/records/ContactLabels.cpp" line="131"/>
        <source>other</source>
        <translation>andere</translation>
    </message>
</context>
<context>
    <name>ContactModel</name>
    <message>
        <location filename="../../../corvane/pim/contacts/ContactModel.cpp" line="94"/>
        <source>No Name</source>
        <translation>Kein Name</translation>
    </message>
</context>
<context>
    <name>Contact_Text</name>
    <message>
        <location filename="../../../corvane/pim/records/ContactLabels.cpp" line="43"/>
        <source>mobile</source>
        <translation>mobil</translation>
    </message>
    <message>
        <location filename="../../../corvane/pim/records/ContactLabels.cpp" line="43"/>
        <source>iPhone</source>
        <translation>iPhone</translation>
    </message>
    <message>
        <location filename="../../../corvane/pim/records/ContactLabels.cpp" line="44"/>
        <source>home</source>
        <translation>privat</translation>
    </message>
    <message>
        <location filename="../../../corvane/pim/records/ContactLabels.cpp" line="44"/>
        <source>work</source>
        <translation>geschäftlich</translation>
    </message>
    <message>
        <location filename="../../../corvane/pim/records/ContactLabels.cpp" line="45"/>
        <source>anniversary</source>
        <translation>Jahrestag</translation>
    </message>
    <message>
        <location filename="../../../corvane/pim/records/ContactLabels.cpp" line="45"/>
        <source>other</source>
        <translation>andere</translation>
    </message>
    <message>
        <location filename="../../../corvane/pim/records/ContactLabels.cpp" line="46"/>
        <source>main</source>
        <translation>Hauptnummer</translation>
    </message>
    <message>
        <location filename="../../../corvane/pim/records/ContactLabels.cpp" line="46"/>
        <source>other fax</source>
        <translation>anderes Fax</translation>
    </message>
    <message>
        <location filename="../../../corvane/pim/records/ContactLabels.cpp" line="47"/>
        <source>home fax</source>
        <translation>Fax privat</translation>
    </message>
    <message>
        <location filename="../../../corvane/pim/records/ContactLabels.cpp" line="47"/>
        <source>work fax</source>
        <translation>Fax geschäftlich</translation>
    </message>
    <message>
        <location filename="../../../corvane/pim/records/ContactLabels.cpp" line="48"/>
        <source>pager</source>
        <translation>Pager</translation>
    </message>
    <message>
        <location filename="../../../corvane/pim/records/ContactLabels.cpp" line="48"/>
        <source>home page</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <location filename="../../../corvane/pim/records/ContactLabels.cpp" line="49"/>
        <source>mother</source>
        <translation>Mutter</translation>
    </message>
    <message>
        <location filename="../../../corvane/pim/records/ContactLabels.cpp" line="49"/>
        <source>father</source>
        <translation>Vater</translation>
    </message>
    <message>
        <location filename="../../../corvane/pim/records/ContactLabels.cpp" line="50"/>
        <source>parent</source>
        <translation>Elternteil</translation>
    </message>
    <message>
        <location filename="../../../corvane/pim/records/ContactLabels.cpp" line="50"/>
        <source>brother</source>
        <translation>Bruder</translation>
    </message>
    <message>
        <location filename="../../../corvane/pim/records/ContactLabels.cpp" line="51"/>
        <source>sister</source>
        <translation>Schwester</translation>
    </message>
    <message>
        <location filename="../../../corvane/pim/records/ContactLabels.cpp" line="51"/>
        <source>child</source>
        <translation>Kind</translation>
    </message>
    <message>
        <location filename="../../../corvane/pim/records/ContactLabels.cpp" line="52"/>
        <source>friend</source>
        <translation>Freund</translation>
    </message>
    <message>
        <location filename="../../../corvane/pim/records/ContactLabels.cpp" line="52"/>
        <source>spouse</source>
        <translation>Ehepartner</translation>
    </message>
    <message>
        <location filename="../../../corvane/pim/records/ContactLabels.cpp" line="53"/>
        <source>partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <location filename="../../../corvane/pim/records/ContactLabels.cpp" line="53"/>
        <source>assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <location filename="../../../corvane/pim/records/ContactLabels.cpp" line="54"/>
        <source>manager</source>
        <translation>Vorgesetzter</translation>
    </message>
    <message>
        <location filename="../../../corvane/pim/records/ContactLabels.cpp" line="54"/>
        <source>Twitter</source>
        <translation>Twitter</translation>
    </message>
    <message>
        <location filename="../../../corvane/pim/records/ContactLabels.cpp" line="55"/>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <location filename="../../../corvane/pim/records/ContactLabels.cpp" line="55"/>
        <source>Flickr</source>
        <translation>Flickr</translation>
    </message>
    <message>
        <location filename="../../../corvane/pim/records/ContactLabels.cpp" line="56"/>
        <source>LinkedIn</source>
        <translation>LinkedIn</translation>
    </message>
    <message>
        <location filename="../../../corvane/pim/records/ContactLabels.cpp" line="56"/>
        <source>Myspace</source>
        <translation>Myspace</translation>
    </message>
</context>
<context>
    <name>SmsView</name>
    <message>
        <location filename="../../../corvane/pim/messages/SmsView.cpp" line="11"/>
        <source>From </source>
        <translation>Von </translation>
    </message>
    <message>
        <location filename="../../../corvane/pim/messages/SmsView.cpp" line="11"/>
        <source>To </source>
        <translation>An </translation>
    </message>
</context>
</TS>
