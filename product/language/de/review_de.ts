<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de_DE">
<context>
    <name>DREditFileFrame</name>
    <message>
        <location filename="../../../corvane/repair/review/DREditFileFrame.cpp" line="172" />
        <source>Edit ID3</source>
        <translation>ID3 bearbeiten</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DREditFileFrame.cpp" line="173" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DREditFileFrame.cpp" line="174" />
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DREditFileFrame.cpp" line="225" />
        <location filename="../../../corvane/repair/review/DREditFileFrame.cpp" line="328" />
        <source>Repair Device</source>
        <translation>Gerät reparieren</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DREditFileFrame.cpp" line="226" />
        <source>iTunes Database is consistent with Device Database. No repair is needed.</source>
        <translation>Die iTunes-Datenbank stimmt mit der Gerätedatenbank überein. Eine Reparatur ist nicht nötig.</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DREditFileFrame.cpp" line="249" />
        <source>Some files in device need repair. If don't repair it, the files in device may be lost when the program doing editing operation (import, delete, edit ID3, edit Playlist) or running iTunes automatically synchronize Device Database.</source>
        <translation>Einige Dateien auf dem Gerät müssen repariert werden. Ohne Reparatur können die Dateien auf dem Gerät verloren gehen, wenn das Programm Änderungen vornimmt (Importieren, Löschen, ID3 bearbeiten, Wiedergabeliste bearbeiten) oder iTunes die Gerätedatenbank automatisch synchronisiert.</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DREditFileFrame.cpp" line="282" />
        <source>This file exists in iTunes Database or Device Database, not in device file catalogue. The program cannot repair this file.</source>
        <translation>Diese Datei steht in der iTunes-Datenbank oder der Gerätedatenbank, aber nicht im Dateiverzeichnis des Geräts. Das Programm kann diese Datei nicht reparieren.</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DREditFileFrame.cpp" line="285" />
        <source>This file exists in iTunes Database and Device Database.</source>
        <translation>Diese Datei steht in der iTunes-Datenbank und in der Gerätedatenbank.</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DREditFileFrame.cpp" line="287" />
        <source>This file exists in iTunes Database, not in Device Database. Only after the program repairing and synchronizing Device Database, can lost files in Device Database be displayed in device.</source>
        <translation>Diese Datei steht in der iTunes-Datenbank, aber nicht in der Gerätedatenbank. Erst wenn das Programm die Gerätedatenbank repariert und synchronisiert hat, werden in ihr fehlende Dateien auf dem Gerät angezeigt.</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DREditFileFrame.cpp" line="290" />
        <source>This file exists in Device Database, not in iTunes Database. If don't repair it, the files in device cannot be displayed when the program doing editing operation (import, delete, edit ID3, edit Playlist) or after the program synchronize Device Database. But the files still exist in the device file catalogue.</source>
        <translation>Diese Datei steht in der Gerätedatenbank, aber nicht in der iTunes-Datenbank. Ohne Reparatur werden die Dateien auf dem Gerät nicht mehr angezeigt, sobald das Programm Änderungen vornimmt (Importieren, Löschen, ID3 bearbeiten, Wiedergabeliste bearbeiten) oder die Gerätedatenbank synchronisiert. Die Dateien bleiben aber im Dateiverzeichnis des Geräts.</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DREditFileFrame.cpp" line="295" />
        <source>This file exists in device file catalogue, not in iTunes Database or Device Database. If don't repair it, the file cannot be displayed in device and also will occupy the device storing space. After repair, the file can be displayed in device, and the program can delete it to clear device space.</source>
        <translation>Diese Datei steht im Dateiverzeichnis des Geräts, aber weder in der iTunes-Datenbank noch in der Gerätedatenbank. Ohne Reparatur wird sie auf dem Gerät nicht angezeigt und belegt trotzdem Speicherplatz. Nach der Reparatur wird sie angezeigt, und das Programm kann sie löschen, um Platz zu schaffen.</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DREditFileFrame.cpp" line="323" />
        <source>%1 files need to be repaired. The process may take a long time and cannot be terminated. Please wait patiently.</source>
        <translation>%1 Dateien müssen repariert werden. Der Vorgang kann lange dauern und lässt sich nicht abbrechen. Bitte haben Sie Geduld.</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DREditFileFrame.cpp" line="326" />
        <source>The program will generate a brand new iTunes Database for the device. The process may take a long time and cannot be terminated. Please wait patiently.</source>
        <translation>Das Programm legt für das Gerät eine ganz neue iTunes-Datenbank an. Der Vorgang kann lange dauern und lässt sich nicht abbrechen. Bitte haben Sie Geduld.</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRMediaPreview.cpp" line="178" />
        <location filename="../../../corvane/repair/review/DRMediaPreview.cpp" line="431" />
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRMediaPreview.cpp" line="389" />
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
</context>
<context>
    <name>DREditFileFrameClass</name>
    <message>
        <location filename="../../../corvane/repair/review/DREditFileFrame.cpp" line="170" />
        <source>File Status:</source>
        <translation>Dateistatus:</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRMediaPreview.cpp" line="182" />
        <source>4:3</source>
        <translation>4:3</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRMediaPreview.cpp" line="183" />
        <source>16:9</source>
        <translation>16:9</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRMediaPreview.cpp" line="187" />
        <source>Change aspect ratio</source>
        <translation>Seitenverhältnis ändern</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRMediaPreview.cpp" line="188" />
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRMediaPreview.cpp" line="189" />
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRMediaPreview.cpp" line="190" />
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRMediaPreview.cpp" line="191" />
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRMediaPreview.cpp" line="192" />
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRMediaPreview.cpp" line="193" />
        <source>Mute Speakers</source>
        <translation>Lautsprecher stumm</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRMediaPreview.cpp" line="194" />
        <source>Open Speakers</source>
        <translation>Lautsprecher an</translation>
    </message>
</context>
<context>
    <name>DRID3EditDialog</name>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="411" />
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="411" />
        <source>ID3 data has been modified. Do you want to save?</source>
        <translation>Die ID3-Daten wurden geändert. Möchten Sie sie speichern?</translation>
    </message>
</context>
<context>
    <name>DRID3EditDialogClass</name>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="36" />
        <source>Alternative</source>
        <translation>Alternative</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="37" />
        <source>Blues/R&amp;B</source>
        <translation>Blues/R&amp;B</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="38" />
        <source>Books &amp; Spoken</source>
        <translation>Hörbücher &amp; Gesprochenes</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="39" />
        <source>Children's Music</source>
        <translation>Kindermusik</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="40" />
        <source>Classical</source>
        <translation>Klassik</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="41" />
        <source>Country</source>
        <translation>Country</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="42" />
        <source>Dance</source>
        <translation>Dance</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="43" />
        <source>Easy Listening</source>
        <translation>Easy Listening</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="44" />
        <source>Electronic</source>
        <translation>Elektronische Musik</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="45" />
        <source>Folk</source>
        <translation>Folk</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="46" />
        <source>Hip Hop/Rap</source>
        <translation>Hip-Hop/Rap</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="47" />
        <source>Holiday</source>
        <translation>Feiertage</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="48" />
        <source>House</source>
        <translation>House</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="49" />
        <source>Industrial</source>
        <translation>Industrial</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="50" />
        <source>iTunes U</source>
        <translation>iTunes U</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="51" />
        <source>Jazz</source>
        <translation>Jazz</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="52" />
        <source>New Age</source>
        <translation>New Age</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="53" />
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="54" />
        <source>Podcast</source>
        <translation>Podcast</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="55" />
        <source>Pop</source>
        <translation>Pop</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="56" />
        <source>Religious</source>
        <translation>Religiös</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="57" />
        <source>Rock</source>
        <translation>Rock</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="58" />
        <source>Soundtrack</source>
        <translation>Soundtrack</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="59" />
        <source>Techno</source>
        <translation>Techno</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="60" />
        <source>Trance</source>
        <translation>Trance</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="61" />
        <source>Unclassifiable</source>
        <translation>Nicht klassifizierbar</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="62" />
        <source>Voice Memo</source>
        <translation>Sprachmemo</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="63" />
        <source>World</source>
        <translation>Weltmusik</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="64" />
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="262" />
        <source>ID3 Edit</source>
        <translation>ID3 bearbeiten</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="263" />
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="264" />
        <source>Artist:</source>
        <translation>Interpret:</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="265" />
        <source>Album Artist:</source>
        <translation>Albuminterpret:</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="266" />
        <source>Album:</source>
        <translation>Album:</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="267" />
        <source>Grouping:</source>
        <translation>Gruppierung:</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="268" />
        <source>Composer:</source>
        <translation>Komponist:</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="269" />
        <source>Comments:</source>
        <translation>Kommentare:</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="270" />
        <source>Genre:</source>
        <translation>Genre:</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="271" />
        <source>Year:</source>
        <translation>Jahr:</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="272" />
        <source>Track Number:</source>
        <translation>Titelnummer:</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="273" />
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="275" />
        <source>of</source>
        <translation>von</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="274" />
        <source>Disc Number:</source>
        <translation>CD-Nummer:</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="276" />
        <source>BPM:</source>
        <translation>BPM:</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="277" />
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRID3EditDialog.cpp" line="278" />
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>DRTrackModel</name>
    <message>
        <location filename="../../../corvane/repair/review/DRTrackModel.cpp" line="30" />
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRTrackModel.cpp" line="30" />
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRTrackModel.cpp" line="30" />
        <source>In iTunes Database</source>
        <translation>In iTunes-Datenbank</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRTrackModel.cpp" line="31" />
        <source>In Device Database</source>
        <translation>In Gerätedatenbank</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRTrackModel.cpp" line="31" />
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/review/DRTrackModel.cpp" line="31" />
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
</context>
</TS>