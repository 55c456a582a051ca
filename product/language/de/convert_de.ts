<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ATISupportNotifyDlg</name>
    <message>
        <location filename="../../../corvane/convert/dialogs/ATISupportNotifyDlg.cpp" line="73" />
        <source>In order to use the AMD APP technology, you have to install AMD Graphics Driver first. More info, please visit:</source>
        <translation>Um die AMD-APP-Technik zu nutzen, müssen Sie zuerst den AMD-Grafiktreiber installieren. Mehr dazu unter:</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/dialogs/ATISupportNotifyDlg.cpp" line="75" />
        <source>Do not show this message again</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>AddVideoFileListDlg</name>
    <message>
        <location filename="../../../corvane/convert/dialogs/AddVideoFileListDlg.cpp" line="196" />
        <source>List Name</source>
        <translation>Listenname</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/dialogs/AddVideoFileListDlg.cpp" line="198" />
        <location filename="../../../corvane/convert/dialogs/AddVideoFileListDlg.cpp" line="200" />
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/dialogs/AddVideoFileListDlg.cpp" line="200" />
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
</context>
<context>
    <name>ConversionListSources</name>
    <message>
        <source>Select Video Folder</source>
        <translation>Videoordner auswählen</translation>
    </message>
    <message>
        <source>Select DVD Folder</source>
        <translation>DVD-Ordner auswählen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The selected DVD folder is invalid. Please choose another one.</source>
        <translation>Der gewählte DVD-Ordner ist ungültig. Bitte wählen Sie einen anderen.</translation>
    </message>
    <message>
        <source>Select DVD IFO File</source>
        <translation>DVD-IFO-Datei auswählen</translation>
    </message>
    <message>
        <source>The disc is invalid. Please choose another one.</source>
        <translation>Die Disc ist ungültig. Bitte wählen Sie eine andere.</translation>
    </message>
    <message>
        <source>The selected Blu-ray folder is invalid. Please choose another one.</source>
        <translation>Der gewählte Blu-ray-Ordner ist ungültig. Bitte wählen Sie einen anderen.</translation>
    </message>
    <message>
        <source>Select Blu-ray Folder</source>
        <translation>Blu-ray-Ordner auswählen</translation>
    </message>
</context>
<context>
    <name>DvdDisc</name>
    <message>
        <location filename="../../../platform/velloric/src/DvdDisc.cpp" line="336" />
        <source>"%1" cannot be read as a DVD.</source>
        <translation>"%1" kann nicht als DVD gelesen werden.</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/DvdDisc.cpp" line="339" />
        <source>The DVD's information file VIDEO_TS.IFO is missing or damaged.</source>
        <translation>Die Informationsdatei VIDEO_TS.IFO der DVD fehlt oder ist beschädigt.</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/DvdDisc.cpp" line="391" />
        <source>The DVD holds no title that can be converted.</source>
        <translation>Die DVD enthält keinen Titel, der konvertiert werden kann.</translation>
    </message>
</context>
<context>
    <name>FfVideoConverter</name>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoConverter.cpp" line="1" />
        <source>Copying the DVD titles for the merge: %1 %</source>
        <translation>Die DVD-Titel werden für das Zusammenfügen kopiert: %1 %</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoConverter.cpp" line="1" />
        <source>"%1" cannot be read from "%2": the disc is missing, damaged or another one.</source>
        <translation>"%1" kann nicht von "%2" gelesen werden: Die Disc fehlt, ist beschädigt oder es ist eine andere.</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoConverter.cpp" line="1" />
        <source>No temporary folder can be made in "%1".</source>
        <translation>In "%1" kann kein temporärer Ordner angelegt werden.</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoConverter.cpp" line="1" />
        <source>The disc "%1" could not be read to the end of "%2".</source>
        <translation>Die Disc "%1" konnte nicht bis zum Ende von "%2" gelesen werden.</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoConverter.cpp" line="1" />
        <source>The disk of "%1" is full: "%2" cannot be copied there for the merge.</source>
        <translation>Der Datenträger von "%1" ist voll: "%2" kann für das Zusammenfügen nicht dorthin kopiert werden.</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoConverter.cpp" line="1" />
        <source>"%1" cannot be copied into "%2" for the merge: %3</source>
        <translation>"%1" kann für das Zusammenfügen nicht nach "%2" kopiert werden: %3</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoConverter.cpp" line="1" />
        <source>Copying the DVD titles for the merge...</source>
        <translation>Die DVD-Titel werden für das Zusammenfügen kopiert...</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoConverter.cpp" line="195" />
        <source>The converter program ffmpeg could not be started.</source>
        <translation>Das Konvertierprogramm ffmpeg konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoConverter.cpp" line="271" />
        <source>There is nothing to convert.</source>
        <translation>Es gibt nichts zu konvertieren.</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoConverter.cpp" line="276" />
        <source>The source "%1" no longer exists.</source>
        <translation>Die Quelle "%1" existiert nicht mehr.</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoConverter.cpp" line="283" />
        <source>The item has no output file.</source>
        <translation>Der Eintrag hat keine Ausgabedatei.</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoConverter.cpp" line="290" />
        <source>The folder of "%1" cannot be made.</source>
        <translation>Der Ordner von "%1" kann nicht angelegt werden.</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoConverter.cpp" line="324" />
        <source>The source "%1" cannot be read.</source>
        <translation>Die Quelle "%1" kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoConverter.cpp" line="332" />
        <source>The converter program ffmpeg is not installed.</source>
        <translation>Das Konvertierprogramm ffmpeg ist nicht installiert.</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoConverter.cpp" line="386" />
        <source>The chosen subtitle cannot be written into this output; choose "No Subtitle".</source>
        <translation>Der gewählte Untertitel kann nicht in diese Ausgabe geschrieben werden; wählen Sie "Kein Untertitel".</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoConverter.cpp" line="388" />
        <source>The disk of "%1" is full.</source>
        <translation>Der Datenträger von "%1" ist voll.</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoConverter.cpp" line="390" />
        <source>"%1" already exists; it is left as it is.</source>
        <translation>"%1" existiert bereits und bleibt unverändert.</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoConverter.cpp" line="392" />
        <source>"%1" cannot be written.</source>
        <translation>"%1" kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoConverter.cpp" line="394" />
        <source>The conversion failed.</source>
        <translation>Die Konvertierung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoConverter.cpp" line="394" />
        <source>The conversion failed: %1</source>
        <translation>Die Konvertierung ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoConverter.cpp" line="405" />
        <source>The conversion was cancelled.</source>
        <translation>Die Konvertierung wurde abgebrochen.</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoConverter.cpp" line="433" />
        <source>The disc could not be read to the end of the title.</source>
        <translation>Die Disc konnte nicht bis zum Ende des Titels gelesen werden.</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoConverter.cpp" line="440" />
        <source>The conversion wrote no output.</source>
        <translation>Die Konvertierung hat keine Ausgabe geschrieben.</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoConverter.cpp" line="449" />
        <source>The source ends after %1 of %2 seconds; it is damaged or incomplete.</source>
        <translation>Die Quelle endet nach %1 von %2 Sekunden; sie ist beschädigt oder unvollständig.</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoConverter.cpp" line="586" />
        <source>Converting sound</source>
        <translation>Ton wird konvertiert</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoConverter.cpp" line="590" />
        <source>Preview is off</source>
        <translation>Vorschau ist aus</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoConverter.cpp" line="596" />
        <source>Preparing the preview...</source>
        <translation>Vorschau wird vorbereitet...</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoConverter.cpp" line="310" />
        <source>"%1" cannot be part of a merged output.</source>
        <translation>"%1" kann nicht Teil einer zusammengefügten Ausgabe sein.</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoConverter.cpp" line="323" />
        <source>The watermark picture "%1" cannot be read.</source>
        <translation>Das Wasserzeichenbild "%1" kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>FfVideoEditDlg</name>
    <message>
        <location filename="../../../corvane/convert/dialogs/FfVideoEditDlg.cpp" line="42" />
        <location filename="../../../corvane/convert/dialogs/FfVideoEditDlg.cpp" line="69" />
        <location filename="../../../corvane/convert/dialogs/FfVideoEditDlg.cpp" line="110" />
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/dialogs/FfVideoEditDlg.cpp" line="69" />
        <source>You have changed some settings. Do you want to save the changes before exiting?</source>
        <translation>Sie haben Einstellungen geändert. Möchten Sie die Änderungen vor dem Schließen speichern?</translation>
    </message>
</context>
<context>
    <name>FfVideoForm</name>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="250" />
        <source>Load DVD Rom</source>
        <translation>DVD-Laufwerk laden</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="251" />
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="292" />
        <source>Load DVD Folder</source>
        <translation>DVD-Ordner laden</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="252" />
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="293" />
        <source>Load IFO Files</source>
        <translation>IFO-Dateien laden</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="253" />
        <source>Add File(s)</source>
        <translation>Datei(en) hinzufügen</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="254" />
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="255" />
        <source>Load Blu-ray</source>
        <translation>Blu-ray laden</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="256" />
        <source>Add file(s)</source>
        <translation>Datei(en) hinzufügen</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="256" />
        <source>Add File</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="257" />
        <source>Load disc</source>
        <translation>Disc laden</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="257" />
        <source>Load Disc</source>
        <translation>Disc laden</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="258" />
        <source>Edit effect, trim, crop, watermark settings for current item</source>
        <translation>Effekt, Schnitt, Zuschnitt und Wasserzeichen des aktuellen Eintrags bearbeiten</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="258" />
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="259" />
        <source>Edit effect settings for current item</source>
        <translation>Effekte des aktuellen Eintrags bearbeiten</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="259" />
        <source>Effect</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="260" />
        <source>Edit trim settings for current item</source>
        <translation>Schnitt des aktuellen Eintrags bearbeiten</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="260" />
        <source>Trim</source>
        <translation>Schneiden</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="261" />
        <source>Edit crop settings for current item</source>
        <translation>Zuschnitt des aktuellen Eintrags bearbeiten</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="261" />
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="262" />
        <source>Edit watermark settings for current item</source>
        <translation>Wasserzeichen des aktuellen Eintrags bearbeiten</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="262" />
        <source>Watermark</source>
        <translation>Wasserzeichen</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="263" />
        <source>Edit preferences</source>
        <translation>Einstellungen bearbeiten</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="263" />
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="264" />
        <source>Report view</source>
        <translation>Detailansicht</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="265" />
        <source>List view</source>
        <translation>Listenansicht</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="266" />
        <source>Thumbnail view</source>
        <translation>Miniaturansicht</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="267" />
        <source>Enable/Disable NVIDIA GPU acceleration</source>
        <translation>NVIDIA-GPU-Beschleunigung ein/aus</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="268" />
        <source>Enable/Disable AMD APP acceleration</source>
        <translation>AMD-APP-Beschleunigung ein/aus</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="269" />
        <source>Merge selected items as one output.</source>
        <translation>Ausgewählte Einträge zu einer Ausgabe zusammenfügen.</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="269" />
        <location filename="../../../corvane/convert/pages/FfVideoFormList.cpp" line="114" />
        <source>Merge</source>
        <translation>Zusammenfügen</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="270" />
        <source>Rename output file.</source>
        <translation>Ausgabedatei umbenennen.</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="270" />
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="654" />
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="271" />
        <source>Remove selection.</source>
        <translation>Auswahl entfernen.</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="271" />
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="652" />
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="272" />
        <source>Clear all input items.</source>
        <translation>Alle Einträge entfernen.</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="272" />
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="653" />
        <source>Clear All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="273" />
        <source>View Blu-ray playlist file(s).</source>
        <translation>Wiedergabelisten der Blu-ray anzeigen.</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="273" />
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="274" />
        <source>Toggle</source>
        <translation>Umschalten</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="274" />
        <source>View Blu-ray filelist file(s).</source>
        <translation>Dateien der Blu-ray anzeigen.</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="275" />
        <source>View current item properties.</source>
        <translation>Eigenschaften des aktuellen Eintrags anzeigen.</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="275" />
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="656" />
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="276" />
        <source>Move current item up.</source>
        <translation>Aktuellen Eintrag nach oben verschieben.</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="276" />
        <source>^</source>
        <translation>^</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="277" />
        <source>Move current item down.</source>
        <translation>Aktuellen Eintrag nach unten verschieben.</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="277" />
        <source>v</source>
        <translation>v</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="278" />
        <source>Audio Track:</source>
        <translation>Tonspur:</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="279" />
        <source>Subtitle:</source>
        <translation>Untertitel:</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="280" />
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="281" />
        <source>Edit advanced profile settings</source>
        <translation>Erweiterte Profileinstellungen bearbeiten</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="281" />
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="282" />
        <source>Apply current profile setting to all other item(s)</source>
        <translation>Aktuelles Profil auf alle anderen Einträge anwenden</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="282" />
        <source>Apply to All</source>
        <translation>Auf alle anwenden</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="289" />
        <source>Load BD Disc</source>
        <translation>BD-Disc laden</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="290" />
        <source>Load BD Folder</source>
        <translation>BD-Ordner laden</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="291" />
        <source>Load DVD Disc</source>
        <translation>DVD-Disc laden</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="294" />
        <source>Add File(s)...</source>
        <translation>Datei(en) hinzufügen...</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="295" />
        <source>Add Folder...</source>
        <translation>Ordner hinzufügen...</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="648" />
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="649" />
        <source>Check All</source>
        <translation>Alle markieren</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="650" />
        <source>Uncheck All</source>
        <translation>Alle Markierungen aufheben</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoForm.cpp" line="651" />
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoFormList.cpp" line="114" />
        <source>Please select two or more files and click "Merge".</source>
        <translation>Bitte wählen Sie zwei oder mehr Dateien und klicken Sie auf "Zusammenfügen".</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoFormOutput.cpp" line="139" />
        <location filename="../../../corvane/convert/pages/FfVideoFormOutput.cpp" line="151" />
        <location filename="../../../corvane/convert/pages/FfVideoFormOutput.cpp" line="179" />
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoFormOutput.cpp" line="167" />
        <source>No Audio</source>
        <translation>Kein Ton</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoFormOutput.cpp" line="188" />
        <source>No Subtitle</source>
        <translation>Kein Untertitel</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoFormSources.cpp" line="106" />
        <source>Select Video File</source>
        <translation>Videodatei auswählen</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/FfVideoFormSources.cpp" line="203" />
        <source>DVD Info files</source>
        <translation>DVD-Informationsdateien</translation>
    </message>
</context>
<context>
    <name>FfVideoItemPropertyDlg</name>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoItemPropertyDlg.cpp" line="19" />
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoItemPropertyDlg.cpp" line="44" />
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoItemPropertyDlg.cpp" line="45" />
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoItemPropertyDlg.cpp" line="46" />
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoItemPropertyDlg.cpp" line="51" />
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoItemPropertyDlg.cpp" line="51" />
        <source>%1, %2 x %3, %4 fps</source>
        <translation>%1, %2 x %3, %4 B/s</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoItemPropertyDlg.cpp" line="60" />
        <source>Audio</source>
        <translation>Ton</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoItemPropertyDlg.cpp" line="60" />
        <source>%1 %2 %3ch (0x%4)</source>
        <translation>%1 %2 %3 Kan. (0x%4)</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoItemPropertyDlg.cpp" line="61" />
        <location filename="../../../platform/velloric/src/FfVideoItemPropertyDlg.cpp" line="70" />
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoItemPropertyDlg.cpp" line="69" />
        <source>Subtitle</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoItemPropertyDlg.cpp" line="70" />
        <source>%1 (0x%2)</source>
        <translation>%1 (0x%2)</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoItemPropertyDlg.cpp" line="74" />
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoItemPropertyDlg.cpp" line="75" />
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoItemPropertyDlg.cpp" line="77" />
        <source>Output video</source>
        <translation>Ausgabe Video</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoItemPropertyDlg.cpp" line="77" />
        <source>%1, up to %2 x %3</source>
        <translation>%1, bis %2 x %3</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoItemPropertyDlg.cpp" line="81" />
        <source>Output audio</source>
        <translation>Ausgabe Ton</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoItemPropertyDlg.cpp" line="81" />
        <source>%1, %2 Hz, %3 kbit/s</source>
        <translation>%1, %2 Hz, %3 kbit/s</translation>
    </message>
</context>
<context>
    <name>FfVideoModel</name>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoModel.cpp" line="174" />
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoModel.cpp" line="176" />
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoModel.cpp" line="178" />
        <source>Trimmed Length</source>
        <translation>Geschnittene Länge</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoModel.cpp" line="180" />
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoModel.cpp" line="182" />
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoModel.cpp" line="184" />
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoModel.cpp" line="193" />
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoModel.cpp" line="227" />
        <location filename="../../../platform/velloric/src/FfVideoModel.cpp" line="717" />
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoModel.cpp" line="240" />
        <source>These files cannot be converted:
%1</source>
        <translation>Diese Dateien können nicht konvertiert werden:
%1</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoModel.cpp" line="274" />
        <source>The folder "%1" holds no file that can be converted.</source>
        <translation>Der Ordner "%1" enthält keine Datei, die konvertiert werden kann.</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoModel.cpp" line="441" />
        <source>Please choose an output profile for: %1</source>
        <translation>Bitte wählen Sie ein Ausgabeprofil für: %1</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoModel.cpp" line="445" />
        <source>These items are longer than their profile allows; please trim them: %1</source>
        <translation>Diese Einträge sind länger, als ihr Profil erlaubt; bitte kürzen Sie sie: %1</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoModel.cpp" line="458" />
        <source>Please choose an output folder.</source>
        <translation>Bitte wählen Sie einen Ausgabeordner.</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoModel.cpp" line="479" />
        <source>"%1" is not writable. Please select another one.</source>
        <translation>"%1" ist nicht beschreibbar. Bitte wählen Sie einen anderen.</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoModel.cpp" line="510" />
        <source>These items have no output profile and are left out: %1</source>
        <translation>Diese Einträge haben kein Ausgabeprofil und werden ausgelassen: %1</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoModel.cpp" line="598" />
        <source>"%1" holds no DVD (no VIDEO_TS folder).</source>
        <translation>"%1" enthält keine DVD (kein Ordner VIDEO_TS).</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoModel.cpp" line="602" />
        <source>Load DVD</source>
        <translation>DVD laden</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoModel.cpp" line="602" />
        <source>How should the DVD be read?</source>
        <translation>Wie soll die DVD gelesen werden?</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoModel.cpp" line="604" />
        <source>DVD Navigator Mode (Recommended)</source>
        <translation>DVD-Navigator-Modus (empfohlen)</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoModel.cpp" line="605" />
        <source>DVD Parser Mode</source>
        <translation>DVD-Parser-Modus</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoModel.cpp" line="622" />
        <source>This DVD is copy-protected. The program cannot read copy-protected discs.</source>
        <translation>Diese DVD ist kopiergeschützt. Das Programm kann kopiergeschützte Discs nicht lesen.</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoModel.cpp" line="671" />
        <source>Please choose the DVD's IFO files (VIDEO_TS.IFO or VTS_01_0.IFO).</source>
        <translation>Bitte wählen Sie die IFO-Dateien der DVD (VIDEO_TS.IFO oder VTS_01_0.IFO).</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoModel.cpp" line="692" />
        <source>"%1" holds no Blu-ray (no BDMV folder).</source>
        <translation>"%1" enthält keine Blu-ray (kein Ordner BDMV).</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoModel.cpp" line="694" />
        <source>This Blu-ray is copy-protected. The program cannot read copy-protected discs.</source>
        <translation>Diese Blu-ray ist kopiergeschützt. Das Programm kann kopiergeschützte Discs nicht lesen.</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoModel.cpp" line="725" />
        <source>The Blu-ray holds no title that can be converted.</source>
        <translation>Die Blu-ray enthält keinen Titel, der konvertiert werden kann.</translation>
    </message>
</context>
<context>
    <name>FfVideoModelItem</name>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoModelItem.cpp" line="91" />
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoModelItem.cpp" line="96" />
        <source>The path of the file is too long.</source>
        <translation>Der Pfad der Datei ist zu lang.</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoModelItem.cpp" line="99" />
        <source>It holds no sound or picture that can be read; it may be damaged or not a media file.</source>
        <translation>Sie enthält keinen lesbaren Ton und kein lesbares Bild; sie ist vielleicht beschädigt oder keine Mediendatei.</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoModelItem.cpp" line="101" />
        <source>It is copy-protected.</source>
        <translation>Sie ist kopiergeschützt.</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoModelItem.cpp" line="103" />
        <source>Its length cannot be read; it may be damaged.</source>
        <translation>Ihre Länge kann nicht gelesen werden; sie ist vielleicht beschädigt.</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoModelItem.cpp" line="230" />
        <source>No profile is chosen.</source>
        <translation>Kein Profil gewählt.</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoModelItem.cpp" line="237" />
        <source>"%1" has no picture; choose a sound profile for it.</source>
        <translation>"%1" hat kein Bild; wählen Sie ein Tonprofil dafür.</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfVideoModelItem.cpp" line="241" />
        <source>"%1" has no sound to convert.</source>
        <translation>"%1" hat keinen Ton zum Konvertieren.</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfDiscItems.cpp" line="37" />
        <source>Title %1</source>
        <translation>Titel %1</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfDiscItems.cpp" line="138" />
        <source>Title %1 (%2.mpls)</source>
        <translation>Titel %1 (%2.mpls)</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/FfMergedItem.cpp" line="55" />
        <source>Merged: %1</source>
        <translation>Zusammengefügt: %1</translation>
    </message>
</context>
<context>
    <name>GettingStartedFrm</name>
    <message>
        <location filename="../../../corvane/convert/pages/GettingStartedFrm.cpp" line="48" />
        <source>Getting Started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/GettingStartedFrm.cpp" line="67" />
        <location filename="../../../corvane/convert/pages/GettingStartedFrm.cpp" line="71" />
        <location filename="../../../corvane/convert/pages/GettingStartedFrm.cpp" line="75" />
        <location filename="../../../corvane/convert/pages/GettingStartedFrm.cpp" line="83" />
        <location filename="../../../corvane/convert/pages/GettingStartedFrm.cpp" line="88" />
        <location filename="../../../corvane/convert/pages/GettingStartedFrm.cpp" line="92" />
        <location filename="../../../corvane/convert/pages/GettingStartedFrm.cpp" line="96" />
        <source>Click </source>
        <translation>Klicken Sie auf </translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/GettingStartedFrm.cpp" line="68" />
        <source>Load Blu-ray</source>
        <translation>Blu-ray laden</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/GettingStartedFrm.cpp" line="69" />
        <source> to load Blu-ray.</source>
        <translation>, um eine Blu-ray zu laden.</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/GettingStartedFrm.cpp" line="72" />
        <source>Add File</source>
        <translation>Datei hinzufügen</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/GettingStartedFrm.cpp" line="73" />
        <source> to import files.</source>
        <translation>, um Dateien zu importieren.</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/GettingStartedFrm.cpp" line="76" />
        <source>Load DVD </source>
        <translation>DVD laden </translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/GettingStartedFrm.cpp" line="77" />
        <location filename="../../../corvane/convert/pages/GettingStartedFrm.cpp" line="79" />
        <source> , </source>
        <translation> , </translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/GettingStartedFrm.cpp" line="78" />
        <location filename="../../../corvane/convert/pages/GettingStartedFrm.cpp" line="80" />
        <source>Load DVD</source>
        <translation>DVD laden</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/GettingStartedFrm.cpp" line="81" />
        <source> to load DVD.</source>
        <translation>, um eine DVD zu laden.</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/GettingStartedFrm.cpp" line="84" />
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/GettingStartedFrm.cpp" line="85" />
        <source> to edit video file.</source>
        <translation>, um eine Videodatei zu bearbeiten.</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/GettingStartedFrm.cpp" line="89" />
        <source>to Device</source>
        <translation>auf Gerät</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/GettingStartedFrm.cpp" line="90" />
        <source> to convert file(s) to iPod,iPhone or iPad.</source>
        <translation>, um Dateien für iPod, iPhone oder iPad zu konvertieren.</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/GettingStartedFrm.cpp" line="93" />
        <source>to My Cache</source>
        <translation>in My Cache</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/GettingStartedFrm.cpp" line="94" />
        <source> to convert file(s) to My Cache.</source>
        <translation>, um Dateien in My Cache zu konvertieren.</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/GettingStartedFrm.cpp" line="97" />
        <source>to iTunes</source>
        <translation>nach iTunes</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/GettingStartedFrm.cpp" line="98" />
        <source> to convert file(s) to iTunes library.</source>
        <translation>, um Dateien in die iTunes-Mediathek zu konvertieren.</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/GettingStartedFrm.cpp" line="100" />
        <source>1. Click </source>
        <translation>1. Klicken Sie auf </translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/GettingStartedFrm.cpp" line="101" />
        <source>Add File/Disc</source>
        <translation>Datei/Disc hinzufügen</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/GettingStartedFrm.cpp" line="102" />
        <source> to add files.</source>
        <translation>, um Dateien hinzuzufügen.</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/GettingStartedFrm.cpp" line="104" />
        <source>2. Select file(s) to play or set the output settings.</source>
        <translation>2. Wählen Sie Dateien zum Abspielen oder für die Ausgabeeinstellungen.</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/GettingStartedFrm.cpp" line="106" />
        <source>3. Choose target device from "Add to iPhone" drop-down list.</source>
        <translation>3. Wählen Sie das Zielgerät in der Liste "Zum iPhone hinzufügen".</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/GettingStartedFrm.cpp" line="108" />
        <source>4. Click </source>
        <translation>4. Klicken Sie auf </translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/GettingStartedFrm.cpp" line="109" />
        <source>Generate</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/GettingStartedFrm.cpp" line="110" />
        <source> to make ringtone.</source>
        <translation>, um den Klingelton zu erstellen.</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/GettingStartedFrm.cpp" line="112" />
        <source>5. Click </source>
        <translation>5. Klicken Sie auf </translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/GettingStartedFrm.cpp" line="113" />
        <source>Ringtone Manage</source>
        <translation>Klingeltöne verwalten</translation>
    </message>
    <message>
        <location filename="../../../corvane/convert/pages/GettingStartedFrm.cpp" line="114" />
        <source> to manage ringtone(s).</source>
        <translation>, um Klingeltöne zu verwalten.</translation>
    </message>
</context>
<context>
    <name>Velloric</name>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="87" />
        <source>Deinterlace</source>
        <translation>Zeilensprung entfernen</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="88" />
        <source>Brightness:</source>
        <translation>Helligkeit:</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="89" />
        <source>Contrast:</source>
        <translation>Kontrast:</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="90" />
        <source>Saturation:</source>
        <translation>Sättigung:</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="91" />
        <source>Hue:</source>
        <translation>Farbton:</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="99" />
        <source>Volume:</source>
        <translation>Lautstärke:</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="101" />
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="203" />
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="104" />
        <source>Apply to all</source>
        <translation>Auf alle anwenden</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="119" />
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="125" />
        <source>Start time:</source>
        <translation>Startzeit:</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="126" />
        <source>End time:</source>
        <translation>Endzeit:</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="127" />
        <source>Length:</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="136" />
        <source>Crop the picture</source>
        <translation>Bild zuschneiden</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="145" />
        <source>Left:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="146" />
        <source>Top:</source>
        <translation>Oben:</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="147" />
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="148" />
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="150" />
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="232" />
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="335" />
        <source>No picture for disc titles</source>
        <translation>Kein Bild für Disc-Titel</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="790" />
        <source>The picture shows when the title plays</source>
        <translation>Das Bild erscheint, wenn der Titel abgespielt wird</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="125" />
        <source>Effect</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="147" />
        <source>Trim</source>
        <translation>Schneiden</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="179" />
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="188" />
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="189" />
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="190" />
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="198" />
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="205" />
        <source>Top left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="206" />
        <source>Top right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="207" />
        <source>Bottom left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="208" />
        <source>Bottom right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="209" />
        <source>Centre</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="213" />
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="217" />
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="218" />
        <source>Watermark:</source>
        <translation>Wasserzeichen:</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="219" />
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="220" />
        <source>Picture:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="221" />
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="222" />
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="223" />
        <source>Opacity:</source>
        <translation>Deckkraft:</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="224" />
        <source>The text's height or the picture's width, in per cent of the picture</source>
        <translation>Die Höhe des Textes oder die Breite des Bildes, in Prozent des Bildes</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="242" />
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="266" />
        <source>Watermark</source>
        <translation>Wasserzeichen</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="260" />
        <source>Select Watermark Picture</source>
        <translation>Wasserzeichenbild auswählen</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="261" />
        <source>Pictures (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="267" />
        <source>"%1" is not a picture that can be read.</source>
        <translation>"%1" ist kein Bild, das gelesen werden kann.</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="88" />
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="703" />
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="90" />
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="99" />
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="106" />
        <source>Preview volume</source>
        <translation>Lautstärke der Vorschau</translation>
    </message>
    <message>
        <location filename="../../../platform/velloric/src/Velloric.cpp" line="656" />
        <source>This item cannot be played.</source>
        <translation>Dieses Element kann nicht abgespielt werden.</translation>
    </message>
</context>
</TS>