<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DRCheckResultFrame</name>
    <message>
        <location filename="../../../corvane/repair/pages/DRCheckResultFrame.cpp" line="140"/>
        <location filename="../../../corvane/repair/pages/DRCheckResultFrame.cpp" line="169"/>
        <source>iTunes Database has damaged condition!</source>
        <translation>Die iTunes-Datenbank ist beschädigt!</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/pages/DRCheckResultFrame.cpp" line="141"/>
        <source>Device Database hasn&apos;t damaged condition, and its file information is basically complete; but iTunes Database has damaged condition, so need to repair iTunes Database with two steps:
  1. Find the multimedia files in your device, and please check and modify their ID3 info;
  2. Save all file information and repair database.</source>
        <translation>Die Gerätedatenbank ist nicht beschädigt, und ihre Dateiangaben sind im Wesentlichen vollständig; die iTunes-Datenbank ist jedoch beschädigt und muss in zwei Schritten repariert werden:
  1. Suchen Sie die Multimediadateien auf Ihrem Gerät und prüfen und ändern Sie ihre ID3-Angaben;
  2. Speichern Sie alle Dateiangaben und reparieren Sie die Datenbank.</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/pages/DRCheckResultFrame.cpp" line="147"/>
        <source>Device Database and iTunes Database both have damaged conditions!</source>
        <translation>Die Gerätedatenbank und die iTunes-Datenbank sind beide beschädigt!</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/pages/DRCheckResultFrame.cpp" line="148"/>
        <source>Device Database and iTunes Database both have damaged conditions, so the program will generate brand new databases with two steps:
  1. Find the multimedia files in your device, and please check and modify their ID3 info;
  2. Save all file information and repair databases.</source>
        <translation>Die Gerätedatenbank und die iTunes-Datenbank sind beide beschädigt, daher erstellt das Programm in zwei Schritten völlig neue Datenbanken:
  1. Suchen Sie die Multimediadateien auf Ihrem Gerät und prüfen und ändern Sie ihre ID3-Angaben;
  2. Speichern Sie alle Dateiangaben und reparieren Sie die Datenbanken.</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/pages/DRCheckResultFrame.cpp" line="154"/>
        <source>Device Database, iTunes Database and device file catalogue all have damaged conditions.</source>
        <translation>Die Gerätedatenbank, die iTunes-Datenbank und das Dateiverzeichnis des Geräts sind alle beschädigt.</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/pages/DRCheckResultFrame.cpp" line="155"/>
        <source>Device Database, iTunes Database and device file catalogue all have damaged conditions. The program will try to repair your multimedia files with two steps:
  1. Find the multimedia files in your device, and please check and modify their ID3 info;
  2. Save all file information and repair all databases.</source>
        <translation>Die Gerätedatenbank, die iTunes-Datenbank und das Dateiverzeichnis des Geräts sind alle beschädigt. Das Programm versucht, Ihre Multimediadateien in zwei Schritten zu reparieren:
  1. Suchen Sie die Multimediadateien auf Ihrem Gerät und prüfen und ändern Sie ihre ID3-Angaben;
  2. Speichern Sie alle Dateiangaben und reparieren Sie alle Datenbanken.</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/pages/DRCheckResultFrame.cpp" line="161"/>
        <source>iTunes database and device file catalogue both have damaged conditions!</source>
        <translation>Die iTunes-Datenbank und das Dateiverzeichnis des Geräts sind beide beschädigt!</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/pages/DRCheckResultFrame.cpp" line="162"/>
        <source>iTunes Database and device file catalogue both have damaged conditions. The program will try to repair your multimedia files with two steps:
  1. Find the multimedia files in your device, and please check and modify their ID3 info;
  2. Save all file information and repair all databases.</source>
        <translation>Die iTunes-Datenbank und das Dateiverzeichnis des Geräts sind beide beschädigt. Das Programm versucht, Ihre Multimediadateien in zwei Schritten zu reparieren:
  1. Suchen Sie die Multimediadateien auf Ihrem Gerät und prüfen und ändern Sie ihre ID3-Angaben;
  2. Speichern Sie alle Dateiangaben und reparieren Sie alle Datenbanken.</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/pages/DRCheckResultFrame.cpp" line="170"/>
        <source>The database in device is badly damaged, and this program cannot repair it. But you can repair it using &quot;Restore&quot; function of iTunes.</source>
        <translation>Die Datenbank auf dem Gerät ist schwer beschädigt, und dieses Programm kann sie nicht reparieren. Sie können sie aber mit der Funktion „Wiederherstellen“ von iTunes reparieren.</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/pages/DRCheckResultFrame.cpp" line="195"/>
        <source>iTunes Database repair isn&apos;t completed. If don&apos;t finish repair, this program cannot load all multimedia files from current device normally.</source>
        <translation>Die Reparatur der iTunes-Datenbank ist nicht abgeschlossen. Ohne abgeschlossene Reparatur kann dieses Programm nicht alle Multimediadateien des aktuellen Geräts normal laden.</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/pages/DRCheckResultFrame.cpp" line="200"/>
        <source>The device repair isn&apos;t completed. If don&apos;t finish repair, this program cannot load all multimedia files from current device normally.</source>
        <translation>Die Reparatur des Geräts ist nicht abgeschlossen. Ohne abgeschlossene Reparatur kann dieses Programm nicht alle Multimediadateien des aktuellen Geräts normal laden.</translation>
    </message>
</context>
<context>
    <name>DRCheckResultFrameClass</name>
    <message>
        <location filename="../../../corvane/repair/pages/DRCheckResultFrame.cpp" line="114"/>
        <source>Note:</source>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/pages/DRCheckResultFrame.cpp" line="116"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/pages/DRCheckResultFrame.cpp" line="117"/>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>DRRepairDBThread</name>
    <message>
        <location filename="../../../corvane/repair/threads/DRRepairDBThread.cpp" line="21"/>
        <source>Start to reload the Database.</source>
        <translation>Die Datenbank wird neu geladen.</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/threads/DRRepairDBThread.cpp" line="31"/>
        <source>Start to repair the Database.</source>
        <translation>Die Reparatur der Datenbank beginnt.</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/threads/DRRepairDBThread.cpp" line="32"/>
        <source>Repair for %1.</source>
        <translation>Reparatur von %1.</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/threads/DRRepairDBThread.cpp" line="33"/>
        <source>Finish repairing the Database.</source>
        <translation>Die Reparatur der Datenbank ist beendet.</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/threads/DRRepairDBThread.cpp" line="34"/>
        <source>Start to save the Database.</source>
        <translation>Die Datenbank wird gespeichert.</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/threads/DRRepairDBThread.cpp" line="35"/>
        <source>Finish saving the Database.</source>
        <translation>Die Datenbank ist gespeichert.</translation>
    </message>
</context>
<context>
    <name>DRRepairFrameClass</name>
    <message>
        <location filename="../../../corvane/repair/pages/DRRepairFrame.cpp" line="107"/>
        <source>Please keep current device connecting during the repair, which will terminate when the device disconnected.</source>
        <translation>Lassen Sie das aktuelle Gerät während der Reparatur angeschlossen; wird es getrennt, bricht die Reparatur ab.</translation>
    </message>
</context>
<context>
    <name>DRRepairResultFrameClass</name>
    <message>
        <location filename="../../../corvane/repair/pages/DRRepairResultFrame.cpp" line="192"/>
        <source>DRRepairResultFrame</source>
        <translation>DRRepairResultFrame</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/pages/DRRepairResultFrame.cpp" line="193"/>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/pages/DRRepairResultFrame.cpp" line="194"/>
        <source>Capacity:</source>
        <translation>Kapazität:</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/pages/DRRepairResultFrame.cpp" line="195"/>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/pages/DRRepairResultFrame.cpp" line="196"/>
        <source>Serial Number:</source>
        <translation>Seriennummer:</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/pages/DRRepairResultFrame.cpp" line="197"/>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/pages/DRRepairResultFrame.cpp" line="198"/>
        <source>Capacity</source>
        <translation>Kapazität</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/pages/DRRepairResultFrame.cpp" line="199"/>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/pages/DRRepairResultFrame.cpp" line="200"/>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/pages/DRRepairResultFrame.cpp" line="201"/>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/pages/DRRepairResultFrame.cpp" line="202"/>
        <source>Books</source>
        <translation>Bücher</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/pages/DRRepairResultFrame.cpp" line="203"/>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/pages/DRRepairResultFrame.cpp" line="204"/>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/pages/DRRepairResultFrame.cpp" line="205"/>
        <source>Complete</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>DRScanFileThread</name>
    <message>
        <location filename="../../../corvane/repair/threads/DRScanFileThread.cpp" line="29"/>
        <source>Start to scan the Device Database.</source>
        <translation>Die Gerätedatenbank wird durchsucht.</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/threads/DRScanFileThread.cpp" line="30"/>
        <source>Find %1 in Device Database.</source>
        <translation>%1 in der Gerätedatenbank gefunden.</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/threads/DRScanFileThread.cpp" line="31"/>
        <source>Finish scanning the Device Database.</source>
        <translation>Die Gerätedatenbank ist durchsucht.</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/threads/DRScanFileThread.cpp" line="32"/>
        <source>Start to scan the iTunes Database.</source>
        <translation>Die iTunes-Datenbank wird durchsucht.</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/threads/DRScanFileThread.cpp" line="33"/>
        <source>Find %1 in iTunes Database.</source>
        <translation>%1 in der iTunes-Datenbank gefunden.</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/threads/DRScanFileThread.cpp" line="34"/>
        <source>Finish scanning the iTunes Database.</source>
        <translation>Die iTunes-Datenbank ist durchsucht.</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/threads/DRScanFileThread.cpp" line="35"/>
        <source>Start to scan the Multimedia folders.</source>
        <translation>Die Multimediaordner werden durchsucht.</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/threads/DRScanFileThread.cpp" line="36"/>
        <source>Find %1 in Multimedia folders.</source>
        <translation>%1 in den Multimediaordnern gefunden.</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/threads/DRScanFileThread.cpp" line="37"/>
        <source>Finish scanning the Multimedia folders.</source>
        <translation>Die Multimediaordner sind durchsucht.</translation>
    </message>
</context>
<context>
    <name>DeviceRepairClass</name>
    <message>
        <location filename="../../../corvane/repair/wizard/DeviceRepair.cpp" line="41"/>
        <source>Repair Device</source>
        <translation>Gerät reparieren</translation>
    </message>
</context>
<context>
    <name>DeviceRepairFrame</name>
    <message>
        <location filename="../../../corvane/repair/wizard/DeviceRepairFrame.cpp" line="95"/>
        <location filename="../../../corvane/repair/wizard/DeviceRepairFrame.cpp" line="127"/>
        <location filename="../../../corvane/repair/wizard/DeviceRepairFrame.cpp" line="146"/>
        <source>Repair Device</source>
        <translation>Gerät reparieren</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/wizard/DeviceRepairFrame.cpp" line="96"/>
        <source>If don&apos;t repair iTunes Database, this program cannot load all multimedia files from current device normally.</source>
        <translation>Ohne Reparatur der iTunes-Datenbank kann dieses Programm nicht alle Multimediadateien des aktuellen Geräts normal laden.</translation>
    </message>
    <message>
        <location filename="../../../corvane/repair/wizard/DeviceRepairFrame.cpp" line="146"/>
        <source>Repair device failed.</source>
        <translation>Die Reparatur des Geräts ist fehlgeschlagen.</translation>
    </message>
</context>
</TS>
