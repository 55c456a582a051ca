<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ID3InfoDlg</name>
    <message>
        <source>ID3 Information</source>
        <translation>ID3-Informationen</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Artist:</source>
        <translation>Interpret:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Jahr:</translation>
    </message>
    <message>
        <source>Album Artist:</source>
        <translation>Albuminterpret:</translation>
    </message>
    <message>
        <source>Track Number:</source>
        <translation>Titelnummer:</translation>
    </message>
    <message>
        <source>of</source>
        <translation>von</translation>
    </message>
    <message>
        <source>Album:</source>
        <translation>Album:</translation>
    </message>
    <message>
        <source>Disc Number:</source>
        <translation>CD-Nummer:</translation>
    </message>
    <message>
        <source>Grouping:</source>
        <translation>Gruppierung:</translation>
    </message>
    <message>
        <source>BPM:</source>
        <translation>BPM:</translation>
    </message>
    <message>
        <source>Composer:</source>
        <translation>Komponist:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Kommentare:</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>Genre:</translation>
    </message>
    <message>
        <source>Part of a compilation</source>
        <translation>Teil einer Kompilation</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Sortierung</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Sort Name</source>
        <translation>Sortiername</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Sort Artist</source>
        <translation>Sortierinterpret</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Album</translation>
    </message>
    <message>
        <source>Sort Album</source>
        <translation>Sortieralbum</translation>
    </message>
    <message>
        <source>Album Artist</source>
        <translation>Albuminterpret</translation>
    </message>
    <message>
        <source>Sort Album Artist</source>
        <translation>Sortieralbuminterpret</translation>
    </message>
    <message>
        <source>Composer</source>
        <translation>Komponist</translation>
    </message>
    <message>
        <source>Sort Composer</source>
        <translation>Sortierkomponist</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Liedtext</translation>
    </message>
    <message>
        <source>Artwork</source>
        <translation>Cover</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen …</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>Alternative</translation>
    </message>
    <message>
        <source>Blues/R&amp;B</source>
        <translation>Blues/R&amp;B</translation>
    </message>
    <message>
        <source>Books &amp; Spoken</source>
        <translation>Hörbücher &amp; Gesprochenes</translation>
    </message>
    <message>
        <source>Children&apos;s Music</source>
        <translation>Kindermusik</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Klassik</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Dance</source>
        <translation>Dance</translation>
    </message>
    <message>
        <source>Easy Listening</source>
        <translation>Easy Listening</translation>
    </message>
    <message>
        <source>Electronic</source>
        <translation>Elektronische Musik</translation>
    </message>
    <message>
        <source>Folk</source>
        <translation>Folk</translation>
    </message>
    <message>
        <source>Hip Hop/Rap</source>
        <translation>Hip-Hop/Rap</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Weihnachten</translation>
    </message>
    <message>
        <source>House</source>
        <translation>House</translation>
    </message>
    <message>
        <source>Industrial</source>
        <translation>Industrial</translation>
    </message>
    <message>
        <source>iTunes&#xa0;U</source>
        <translation>iTunes&#xa0;U</translation>
    </message>
    <message>
        <source>Jazz</source>
        <translation>Jazz</translation>
    </message>
    <message>
        <source>New Age</source>
        <translation>New Age</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Podcast</source>
        <translation>Podcast</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>Pop</translation>
    </message>
    <message>
        <source>Religious</source>
        <translation>Religiöse Musik</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>Rock</translation>
    </message>
    <message>
        <source>Soundtrack</source>
        <translation>Soundtrack</translation>
    </message>
    <message>
        <source>Techno</source>
        <translation>Techno</translation>
    </message>
    <message>
        <source>Trance</source>
        <translation>Trance</translation>
    </message>
    <message>
        <source>Unclassifiable</source>
        <translation>Nicht klassifizierbar</translation>
    </message>
    <message>
        <source>Voice Memo</source>
        <translation>Sprachmemo</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Weltmusik</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Invalid file(s) or unsupported format. Please select file(s) again.</source>
        <translation>Ungültige Datei(en) oder nicht unterstütztes Format. Bitte wählen Sie die Datei(en) erneut aus.</translation>
    </message>
    <message>
        <source>For the current iOS version of the device, the program does not support the editing functions (import files, delete files, edit ID3 and Playlist) temporarily.</source>
        <translation>Für die iOS-Version dieses Geräts unterstützt das Programm die Bearbeitungsfunktionen (Dateien importieren, Dateien löschen, ID3 und Wiedergabelisten bearbeiten) vorerst nicht.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The ID3 information of &quot;%1&quot; could not be saved.</source>
        <translation>Die ID3-Informationen von „%1“ konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>You have modified some ID3 info. Do you want to save?</source>
        <translation>Sie haben ID3-Informationen geändert. Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbit/s</translation>
    </message>
    <message>
        <source>Date Modified:</source>
        <translation>Geändert am:</translation>
    </message>
    <message>
        <source>Plays:</source>
        <translation>Wiedergaben:</translation>
    </message>
    <message>
        <source>Last Played:</source>
        <translation>Zuletzt gespielt:</translation>
    </message>
    <message>
        <source>Bit Rate:</source>
        <translation>Bitrate:</translation>
    </message>
    <message>
        <source>Sample Rate:</source>
        <translation>Abtastrate:</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Kanäle:</translation>
    </message>
    <message>
        <source>ID3 Tag:</source>
        <translation>ID3-Tag:</translation>
    </message>
    <message>
        <source>Encoded with:</source>
        <translation>Codiert mit:</translation>
    </message>
    <message>
        <source>Total Bit Rates:</source>
        <translation>Gesamtbitrate:</translation>
    </message>
    <message>
        <source>Video Dimensions:</source>
        <translation>Videogröße:</translation>
    </message>
    <message>
        <source>%1x%2</source>
        <translation>%1×%2</translation>
    </message>
    <message>
        <source>Video codec:</source>
        <translation>Videocodec:</translation>
    </message>
</context>
<context>
    <name>MediaTrackFilterItemModel</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>(Null)</source>
        <translation>(Leer)</translation>
    </message>
    <message>
        <source>All (%1 %2)</source>
        <translation>Alle (%1 %2)</translation>
    </message>
</context>
<context>
    <name>MediaTrackModel</name>
    <message>
        <source>Genres</source>
        <translation>Genres</translation>
    </message>
    <message>
        <source>Artists</source>
        <translation>Interpreten</translation>
    </message>
    <message>
        <source>Albums</source>
        <translation>Alben</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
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
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
</context>
<context>
    <name>OvPhotoPreviewDlg</name>
    <message>
        <source>Photo Viewer</source>
        <translation>Fotoanzeige</translation>
    </message>
    <message>
        <source>Previous(Left Arrow)</source>
        <translation>Zurück (Pfeil nach links)</translation>
    </message>
    <message>
        <source>Next(Right Arrow)</source>
        <translation>Weiter (Pfeil nach rechts)</translation>
    </message>
    <message>
        <source>Rotate Counterclockwise</source>
        <translation>Gegen den Uhrzeigersinn drehen</translation>
    </message>
    <message>
        <source>Rotate Clockwise</source>
        <translation>Im Uhrzeigersinn drehen</translation>
    </message>
</context>
<context>
    <name>TrackMetaform</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Please select one single file to edit ID3 info. </source>
        <translation>Bitte wählen Sie genau eine Datei aus, um ihre ID3-Informationen zu bearbeiten. </translation>
    </message>
    <message>
        <source>Add File(s) ...</source>
        <translation>Datei(en) hinzufügen …</translation>
    </message>
    <message>
        <source>Add Folder ...</source>
        <translation>Ordner hinzufügen …</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergeben</translation>
    </message>
    <message>
        <source>Export to PC ...</source>
        <translation>Auf PC exportieren …</translation>
    </message>
    <message>
        <source>Export to Devices...</source>
        <translation>Auf Geräte exportieren …</translation>
    </message>
    <message>
        <source>Import to Devices...</source>
        <translation>Auf Geräte importieren …</translation>
    </message>
    <message>
        <source>Export to iTunes</source>
        <translation>In iTunes exportieren</translation>
    </message>
    <message>
        <source>Import to iTunes...</source>
        <translation>In iTunes importieren …</translation>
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
        <source>Select Invert</source>
        <translation>Auswahl umkehren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>ID3 Edit</source>
        <translation>ID3 bearbeiten</translation>
    </message>
    <message>
        <source>Add to Playlist ...</source>
        <translation>Zur Wiedergabeliste hinzufügen …</translation>
    </message>
    <message>
        <source>Move to another Playlist ...</source>
        <translation>In andere Wiedergabeliste verschieben …</translation>
    </message>
    <message>
        <source>Create a new Playlist with selected contents</source>
        <translation>Neue Wiedergabeliste aus der Auswahl erstellen</translation>
    </message>
</context>
<context>
    <name>TrackView</name>
    <message>
        <source>Show file filter</source>
        <translation>Dateifilter einblenden</translation>
    </message>
    <message>
        <source>Hide file filter</source>
        <translation>Dateifilter ausblenden</translation>
    </message>
    <message>
        <source>This version does not show the call history of a device or a backup.</source>
        <translation>Diese Version zeigt die Anrufliste eines Geräts oder einer Sicherung nicht an.</translation>
    </message>
</context>
<context>
    <name>trackphotoform</name>
    <message>
        <source>Check All</source>
        <translation>Alle markieren</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Alle Markierungen aufheben</translation>
    </message>
    <message>
        <source>Add File(s) ...</source>
        <translation>Datei(en) hinzufügen …</translation>
    </message>
    <message>
        <source>Add Folder ...</source>
        <translation>Ordner hinzufügen …</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Export to PC ...</source>
        <translation>Auf PC exportieren …</translation>
    </message>
    <message>
        <source>Export to Devices</source>
        <translation>Auf Geräte exportieren</translation>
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
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Select Invert</source>
        <translation>Auswahl umkehren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Add to Photo Album ...</source>
        <translation>Zum Fotoalbum hinzufügen …</translation>
    </message>
    <message>
        <source>Move to another Photo Album ...</source>
        <translation>In anderes Fotoalbum verschieben …</translation>
    </message>
    <message>
        <source>Create a new Photo Album with selected photos</source>
        <translation>Neues Fotoalbum aus den ausgewählten Fotos erstellen</translation>
    </message>
</context>
</TS>
