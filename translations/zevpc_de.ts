<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QMessageBox</name>
    <message>
        <source>Yes To &amp;All</source>
        <translation>Ja, &amp;alle</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Lower Frequency</source>
        <translation>Untere Frequenz</translation>
    </message>
    <message>
        <source>Upper Frequency</source>
        <translation>Obere Frequenz</translation>
    </message>
    <message>
        <source>Scrambling Code</source>
        <translation>Scrambling-Code</translation>
    </message>
    <message>
        <source>Import From Device</source>
        <translation>Import vom Gerät</translation>
    </message>
    <message>
        <source>Delete Datasets</source>
        <translation>Datensätze löschen</translation>
    </message>
    <message>
        <source>Change Dataset Comments</source>
        <translation>Kommentare der Datensätze ändern</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Comma Separated Value Files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Please read the following carefully.</source>
        <translation>Bitte lesen Sie das Folgende sorgfältig.</translation>
    </message>
    <message>
        <source>Updating the firmware will delete all the measurement results stored in the ZEV basic unit.

You should therefore transfer all the measurement results from the ZEV to your PC before you update the firmware.</source>
        <translation>Beim Aktualisieren der Firmware werden alle im ZEV-Grundgerät gespeicherten Messergebnisse gelöscht.

Übertragen Sie deshalb alle Messergebnisse vom ZEV auf Ihren PC, bevor Sie die Firmware aktualisieren.</translation>
    </message>
    <message>
        <source>Configurations and setups are not affected by the update and will be adjusted to match the new firmware automatically at the end of the update process.

This process may take a few minutes.</source>
        <translation>Konfigurationen und Setups bleiben von der Aktualisierung unberührt und werden am Ende des Vorgangs automatisch an die neue Firmware angepasst.

Dieser Vorgang kann einige Minuten dauern.</translation>
    </message>
    <message>
        <source>Initial Steps</source>
        <translation>Vorbereitung</translation>
    </message>
    <message>
        <source>Perform the following tasks to prepare the device for the firmware update.</source>
        <translation>Führen Sie die folgenden Schritte aus, um das Gerät auf die Firmware-Aktualisierung vorzubereiten.</translation>
    </message>
    <message>
        <source>1. Connect the device to the computer over serial communication port.

2. Connect the AC/DC adapter to the device to ensure that there is no power drop during the update.

3. Switch the device off.</source>
        <translation>1. Verbinden Sie das Gerät über die serielle Schnittstelle mit dem Computer.

2. Schließen Sie das Netzteil an das Gerät an, damit die Stromversorgung während der Aktualisierung nicht ausfällt.

3. Schalten Sie das Gerät aus.</translation>
    </message>
    <message>
        <source>Note:
It is important that the device is turned off when beginning the update process. Otherwise it will not be able to switch to firmware update mode.</source>
        <translation>Hinweis:
Das Gerät muss zu Beginn der Aktualisierung ausgeschaltet sein. Andernfalls kann es nicht in den Firmware-Aktualisierungsmodus wechseln.</translation>
    </message>
    <message>
        <source>To close this wizard, click Finish.</source>
        <translation>Klicken Sie auf „Fertig stellen“, um den Assistenten zu schließen.</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message>
        <source>Edit Frequency</source>
        <translation>Frequenz bearbeiten</translation>
    </message>
    <message>
        <source>Edit Time</source>
        <translation>Zeit bearbeiten</translation>
    </message>
    <message>
        <source>Edit Value</source>
        <translation>Wert bearbeiten</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>Survey</name>
    <message>
        <source>Instrument</source>
        <translation>Messgerät</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>Antenne</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Kabel</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;.</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>1. Equipment</source>
        <translation>1. Messausrüstung</translation>
    </message>
    <message numerus="yes">
        <source>Calibrations older than %n months at the last measurement are marked EXPIRED.</source>
        <translation>
            <numerusform>Kalibrierungen, die bei der letzten Messung älter als %n Monat sind, sind mit ABGELAUFEN markiert.</numerusform>
            <numerusform>Kalibrierungen, die bei der letzten Messung älter als %n Monate sind, sind mit ABGELAUFEN markiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>No equipment named.</source>
        <translation>Keine Messausrüstung angegeben.</translation>
    </message>
    <message>
        <source>2. Summary</source>
        <translation>2. Zusammenfassung</translation>
    </message>
    <message>
        <source>Measurements over the threshold</source>
        <translation>Messungen über der Schwelle</translation>
    </message>
    <message>
        <source>3. Results</source>
        <translation>3. Ergebnisse</translation>
    </message>
    <message>
        <source>3.%1 %2</source>
        <translation>3.%1 %2</translation>
    </message>
    <message>
        <source>Measurement %1</source>
        <translation>Messung %1</translation>
    </message>
    <message>
        <source>4. Appendix: datasets that could not be read</source>
        <translation>4. Anhang: Datensätze, die nicht gelesen werden konnten</translation>
    </message>
    <message>
        <source>None.</source>
        <translation>Keine.</translation>
    </message>
    <message>
        <source>Total (whole span)</source>
        <translation>Gesamt (ganzer Bereich)</translation>
    </message>
    <message>
        <source>Highest level</source>
        <translation>Höchster Pegel</translation>
    </message>
    <message>
        <source>Band integral (%1 to %2)</source>
        <translation>Bandintegral (%1 bis %2)</translation>
    </message>
    <message>
        <source>Frequency range</source>
        <translation>Frequenzbereich</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Level [%1]</source>
        <translation>Pegel [%1]</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Dienst</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Frequency [MHz]</source>
        <translation>Frequenz [MHz]</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Total exposure quotient</source>
        <translation>Gesamt-Expositionsquotient</translation>
    </message>
    <message>
        <source>not available for the unit %1</source>
        <translation>für die Einheit %1 nicht verfügbar</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Value [%1]</source>
        <translation>Wert [%1]</translation>
    </message>
    <message>
        <source>Exposure quotient</source>
        <translation>Expositionsquotient</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Dienste</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Duty cycle (Pavg/Pmax)</source>
        <translation>Tastverhältnis (Pavg/Pmax)</translation>
    </message>
    <message>
        <source>Time [s]</source>
        <translation>Zeit [s]</translation>
    </message>
    <message>
        <source>Value (mean)</source>
        <translation>Wert (Mittel)</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Aufzeichnungen</translation>
    </message>
    <message>
        <source>Time resolution</source>
        <translation>Zeitauflösung</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>History entries</source>
        <translation>Verlaufseinträge</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Total maximum</source>
        <translation>Gesamtmaximum</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analog</translation>
    </message>
    <message>
        <source>Analog maximum</source>
        <translation>Analog-Maximum</translation>
    </message>
    <message>
        <source>Scrambling code</source>
        <translation>Scrambling-Code</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Zelle</translation>
    </message>
    <message>
        <source>Maximum [%1]</source>
        <translation>Maximum [%1]</translation>
    </message>
    <message>
        <source>Scrambling codes</source>
        <translation>Scrambling-Codes</translation>
    </message>
    <message>
        <source>ZEV-PC Survey Report</source>
        <translation>ZEV-PC-Messbericht</translation>
    </message>
    <message>
        <source>Survey Report</source>
        <translation>Messbericht</translation>
    </message>
    <message>
        <source>Dataset %1: %2</source>
        <translation>Datensatz %1: %2</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Messort</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>Bearbeiter</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Report identifier</source>
        <translation>Berichtskennung</translation>
    </message>
    <message>
        <source>Datasets</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Messungen</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Messausrüstung</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Serial No.</source>
        <translation>Serien-Nr.</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Last use</source>
        <translation>Letzte Verwendung</translation>
    </message>
    <message>
        <source>Calibration status</source>
        <translation>Kalibrierstatus</translation>
    </message>
    <message>
        <source>EXPIRED</source>
        <translation>ABGELAUFEN</translation>
    </message>
    <message>
        <source>valid</source>
        <translation>gültig</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Dataset</source>
        <translation>Datensatz</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>Sub</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>HIGHEST</source>
        <translation>HÖCHSTER</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwelle</translation>
    </message>
    <message>
        <source>Over threshold</source>
        <translation>Über der Schwelle</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>no threshold</source>
        <translation>keine Schwelle</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Store Mode</source>
        <translation>Speichermodus</translation>
    </message>
    <message>
        <source>Standard Name</source>
        <translation>Standardname</translation>
    </message>
    <message>
        <source>Service Table Name</source>
        <translation>Name der Dienstetabelle</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Index entry</source>
        <translation>Indexeintrag</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <comment>dataset/sub-dataset</comment>
        <translation>%1/%2</translation>
    </message>
</context>
<context>
    <name>menu</name>
    <message>
        <source>&amp;Recent Files</source>
        <translation>&amp;Zuletzt geöffnete Dateien</translation>
    </message>
    <message>
        <source>Open a file opened before</source>
        <translation>Eine zuvor geöffnete Datei öffnen</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Programm</translation>
    </message>
    <message>
        <source>Switch To &amp;Device Configuration</source>
        <translation>Zur &amp;Gerätekonfiguration wechseln</translation>
    </message>
    <message>
        <source>Open the device configuration in a second window</source>
        <translation>Die Gerätekonfiguration in einem zweiten Fenster öffnen</translation>
    </message>
    <message>
        <source>Switch To &amp;Remote &amp;&amp; Data Analysis</source>
        <translation>Zu &amp;Fernsteuerung &amp;&amp; Datenanalyse wechseln</translation>
    </message>
    <message>
        <source>Open remote control and data analysis in a second window</source>
        <translation>Fernsteuerung und Datenanalyse in einem zweiten Fenster öffnen</translation>
    </message>
    <message>
        <source>Show &amp;Startup Screen</source>
        <translation>&amp;Startbildschirm anzeigen</translation>
    </message>
    <message>
        <source>Ask for the working mode at every start</source>
        <translation>Bei jedem Start nach der Betriebsart fragen</translation>
    </message>
    <message>
        <source>&amp;Edit Password...</source>
        <translation>&amp;Passwort bearbeiten...</translation>
    </message>
    <message>
        <source>Set or remove the password of this working mode</source>
        <translation>Das Passwort dieser Betriebsart setzen oder entfernen</translation>
    </message>
    <message>
        <source>Pr&amp;int Setup...</source>
        <translation>&amp;Druckereinrichtung...</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation>Drucker und Druckoptionen ändern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit the program</source>
        <translation>Das Programm beenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Neu	Strg+N</translation>
    </message>
    <message>
        <source>Empty the configuration or the library</source>
        <translation>Die Konfiguration oder die Bibliothek leeren</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>Ö&amp;ffnen...	Strg+O</translation>
    </message>
    <message>
        <source>Open a configuration or library file</source>
        <translation>Eine Konfigurations- oder Bibliotheksdatei öffnen</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Speichern	Strg+S</translation>
    </message>
    <message>
        <source>Save the configuration and the library</source>
        <translation>Die Konfiguration und die Bibliothek speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save a document under a new name</source>
        <translation>Ein Dokument unter einem neuen Namen speichern</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Seiten&amp;ansicht</translation>
    </message>
    <message>
        <source>Show the printed pages</source>
        <translation>Die Druckseiten anzeigen</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>D&amp;rucken...	Strg+P</translation>
    </message>
    <message>
        <source>Print a document</source>
        <translation>Ein Dokument drucken</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Ausschneiden	Strg+X</translation>
    </message>
    <message>
        <source>Move the selection to the clipboard</source>
        <translation>Die Auswahl in die Zwischenablage verschieben</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopieren	Strg+C</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard</source>
        <translation>Die Auswahl in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Einfügen	Strg+V</translation>
    </message>
    <message>
        <source>Insert the clipboard contents</source>
        <translation>Den Inhalt der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete	Del</source>
        <translation>&amp;Löschen	Entf</translation>
    </message>
    <message>
        <source>Delete the selection</source>
        <translation>Die Auswahl löschen</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <translation>Alles &amp;markieren	Strg+A</translation>
    </message>
    <message>
        <source>Select all items of the list</source>
        <translation>Alle Einträge der Liste markieren</translation>
    </message>
    <message>
        <source>&amp;New Item</source>
        <translation>&amp;Neuer Eintrag</translation>
    </message>
    <message>
        <source>Add an item with default values</source>
        <translation>Einen Eintrag mit Standardwerten hinzufügen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move the selection one row up</source>
        <translation>Die Auswahl eine Zeile nach oben schieben</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Move the selection one row down</source>
        <translation>Die Auswahl eine Zeile nach unten schieben</translation>
    </message>
    <message>
        <source>Copy To &amp;Library</source>
        <translation>In &amp;Bibliothek kopieren</translation>
    </message>
    <message>
        <source>Copy the selection into the library</source>
        <translation>Die Auswahl in die Bibliothek kopieren</translation>
    </message>
    <message>
        <source>Copy To Con&amp;figuration</source>
        <translation>In Kon&amp;figuration kopieren</translation>
    </message>
    <message>
        <source>Copy the selection into the configuration</source>
        <translation>Die Auswahl in die Konfiguration kopieren</translation>
    </message>
    <message>
        <source>&amp;Import Standards...</source>
        <translation>Standards &amp;importieren...</translation>
    </message>
    <message>
        <source>Import standards from a text file</source>
        <translation>Standards aus einer Textdatei importieren</translation>
    </message>
    <message>
        <source>Data&amp;base</source>
        <translation>Daten&amp;bank</translation>
    </message>
    <message>
        <source>&amp;New...	Ctrl+N</source>
        <translation>&amp;Neu...	Strg+N</translation>
    </message>
    <message>
        <source>Create a new database</source>
        <translation>Eine neue Datenbank anlegen</translation>
    </message>
    <message>
        <source>Open a database</source>
        <translation>Eine Datenbank öffnen</translation>
    </message>
    <message>
        <source>Save the database under a new name</source>
        <translation>Die Datenbank unter einem neuen Namen speichern</translation>
    </message>
    <message>
        <source>&amp;Close	Ctrl+W</source>
        <translation>&amp;Schließen	Strg+W</translation>
    </message>
    <message>
        <source>Close the database</source>
        <translation>Die Datenbank schließen</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>From &amp;Device...</source>
        <translation>Vom &amp;Gerät...</translation>
    </message>
    <message>
        <source>Read the datasets stored in the ZEV</source>
        <translation>Die im ZEV gespeicherten Datensätze lesen</translation>
    </message>
    <message>
        <source>From Data&amp;base...</source>
        <translation>Aus Daten&amp;bank...</translation>
    </message>
    <message>
        <source>Import datasets from another database</source>
        <translation>Datensätze aus einer anderen Datenbank importieren</translation>
    </message>
    <message>
        <source>From &amp;CSV File...</source>
        <translation>Aus &amp;CSV-Datei...</translation>
    </message>
    <message>
        <source>Import datasets from a text file</source>
        <translation>Datensätze aus einer Textdatei importieren</translation>
    </message>
    <message>
        <source>From &amp;ZIP File...</source>
        <translation>Aus &amp;ZIP-Datei...</translation>
    </message>
    <message>
        <source>Import datasets from a ZIP file</source>
        <translation>Datensätze aus einer ZIP-Datei importieren</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>&amp;Datasets...</source>
        <translation>&amp;Datensätze...</translation>
    </message>
    <message>
        <source>Export datasets to text or spreadsheet files</source>
        <translation>Datensätze in Text- oder Tabellendateien exportieren</translation>
    </message>
    <message>
        <source>To &amp;ZIP File...</source>
        <translation>In &amp;ZIP-Datei...</translation>
    </message>
    <message>
        <source>Export datasets to a ZIP file</source>
        <translation>Datensätze in eine ZIP-Datei exportieren</translation>
    </message>
    <message>
        <source>Delete &amp;Selection</source>
        <translation>Auswahl &amp;löschen</translation>
    </message>
    <message>
        <source>Delete the shown dataset</source>
        <translation>Den angezeigten Datensatz löschen</translation>
    </message>
    <message>
        <source>&amp;Delete Datasets...</source>
        <translation>&amp;Datensätze löschen...</translation>
    </message>
    <message>
        <source>Delete datasets from the database</source>
        <translation>Datensätze aus der Datenbank löschen</translation>
    </message>
    <message>
        <source>Print the shown dataset</source>
        <translation>Den angezeigten Datensatz drucken</translation>
    </message>
    <message>
        <source>Export PD&amp;F...</source>
        <translation>PDF e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Write the report of the shown dataset to a PDF file</source>
        <translation>Den Bericht des angezeigten Datensatzes in eine PDF-Datei schreiben</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Menu Bar</source>
        <translation>&amp;Menüleiste</translation>
    </message>
    <message>
        <source>Show or hide the menu bar</source>
        <translation>Die Menüleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Die Symbolleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>S&amp;tatusleiste</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Die Statusleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Con&amp;figuration</source>
        <translation>Kon&amp;figuration</translation>
    </message>
    <message>
        <source>Show or hide the configuration window</source>
        <translation>Das Konfigurationsfenster ein- oder ausblenden</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Bibliothek</translation>
    </message>
    <message>
        <source>Show or hide the library window</source>
        <translation>Das Bibliotheksfenster ein- oder ausblenden</translation>
    </message>
    <message>
        <source>&amp;Database</source>
        <translation>&amp;Datenbank</translation>
    </message>
    <message>
        <source>Show or hide the database bar</source>
        <translation>Die Datenbankleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;Allgemein</translation>
    </message>
    <message>
        <source>Show or hide the general bar</source>
        <translation>Die Leiste „Allgemein“ ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Show or hide the configuration bar</source>
        <translation>Die Konfigurationsleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>S&amp;etup</source>
        <translation>S&amp;etup</translation>
    </message>
    <message>
        <source>Show or hide the setup bar</source>
        <translation>Die Setup-Leiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Dataset &amp;View Options</source>
        <translation>Datensatz-Ansichts&amp;optionen</translation>
    </message>
    <message>
        <source>Show or hide the dataset view options bar</source>
        <translation>Die Leiste der Datensatz-Ansichtsoptionen ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Mode O&amp;ptions</source>
        <translation>Mod&amp;usoptionen</translation>
    </message>
    <message>
        <source>Show or hide the mode options bar</source>
        <translation>Die Leiste der Modusoptionen ein- oder ausblenden</translation>
    </message>
    <message>
        <source>St&amp;oring</source>
        <translation>Spei&amp;cherung</translation>
    </message>
    <message>
        <source>Show or hide the storing bar</source>
        <translation>Die Speicherleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>&amp;Copy To Clipboard	Ctrl+C</source>
        <translation>In die Zwischenablage &amp;kopieren	Strg+C</translation>
    </message>
    <message>
        <source>Copy the shown display to the clipboard</source>
        <translation>Die angezeigte Darstellung in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&amp;Refresh	F5</source>
        <translation>Aktualisie&amp;ren	F5</translation>
    </message>
    <message>
        <source>Read all parameters from the ZEV again</source>
        <translation>Alle Parameter erneut vom ZEV lesen</translation>
    </message>
    <message>
        <source>Restore Defa&amp;ult View</source>
        <translation>Standardansic&amp;ht wiederherstellen</translation>
    </message>
    <message>
        <source>Put all bars back in their default places</source>
        <translation>Alle Leisten an ihre Standardplätze zurücksetzen</translation>
    </message>
    <message>
        <source>C&amp;hange Theme</source>
        <translation>Desi&amp;gn wechseln</translation>
    </message>
    <message>
        <source>Switch between the two looks of the program</source>
        <translation>Zwischen den beiden Erscheinungsbildern des Programms wechseln</translation>
    </message>
    <message>
        <source>&amp;Device</source>
        <translation>&amp;Gerät</translation>
    </message>
    <message>
        <source>&amp;Communication Settings...</source>
        <translation>&amp;Kommunikationseinstellungen...</translation>
    </message>
    <message>
        <source>Choose the serial port and its speed</source>
        <translation>Die serielle Schnittstelle und ihre Geschwindigkeit wählen</translation>
    </message>
    <message>
        <source>&amp;Stop Transmission	Esc</source>
        <translation>Übertragung &amp;stoppen	Esc</translation>
    </message>
    <message>
        <source>Stop the running transmission</source>
        <translation>Die laufende Übertragung anhalten</translation>
    </message>
    <message>
        <source>&amp;Live Signal</source>
        <translation>&amp;Live-Signal</translation>
    </message>
    <message>
        <source>Start or stop the live display of the ZEV</source>
        <translation>Die Live-Anzeige des ZEV starten oder stoppen</translation>
    </message>
    <message>
        <source>&amp;Hold</source>
        <translation>&amp;Halten</translation>
    </message>
    <message>
        <source>Hold or continue the measurement on the ZEV</source>
        <translation>Die Messung am ZEV anhalten oder fortsetzen</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Modus</translation>
    </message>
    <message>
        <source>&amp;Spectrum Analysis</source>
        <translation>&amp;Spektrumanalyse</translation>
    </message>
    <message>
        <source>Switch the ZEV to spectrum analysis</source>
        <translation>Den ZEV auf Spektrumanalyse umschalten</translation>
    </message>
    <message>
        <source>S&amp;afety Evaluation</source>
        <translation>Sicherheits&amp;bewertung</translation>
    </message>
    <message>
        <source>Switch the ZEV to safety evaluation</source>
        <translation>Den ZEV auf Sicherheitsbewertung umschalten</translation>
    </message>
    <message>
        <source>&amp;UMTS P-CPICH Demodulation</source>
        <translation>&amp;UMTS-P-CPICH-Demodulation</translation>
    </message>
    <message>
        <source>Switch the ZEV to UMTS demodulation</source>
        <translation>Den ZEV auf UMTS-Demodulation umschalten</translation>
    </message>
    <message>
        <source>&amp;Time Analysis</source>
        <translation>&amp;Zeitanalyse</translation>
    </message>
    <message>
        <source>Switch the ZEV to time analysis</source>
        <translation>Den ZEV auf Zeitanalyse umschalten</translation>
    </message>
    <message>
        <source>Delete datasets stored in the ZEV</source>
        <translation>Im ZEV gespeicherte Datensätze löschen</translation>
    </message>
    <message>
        <source>Change C&amp;omments...</source>
        <translation>Komme&amp;ntare ändern...</translation>
    </message>
    <message>
        <source>Change the comments of stored datasets</source>
        <translation>Die Kommentare gespeicherter Datensätze ändern</translation>
    </message>
    <message>
        <source>&amp;Update Firmware...</source>
        <translation>&amp;Firmware aktualisieren...</translation>
    </message>
    <message>
        <source>Load a new firmware into the ZEV</source>
        <translation>Eine neue Firmware in den ZEV laden</translation>
    </message>
    <message>
        <source>Device D&amp;iagnostics...</source>
        <translation>Gerätedi&amp;agnose...</translation>
    </message>
    <message>
        <source>Show the self-test results of the ZEV</source>
        <translation>Die Selbsttestergebnisse des ZEV anzeigen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <source>Open the help</source>
        <translation>Die Hilfe öffnen</translation>
    </message>
    <message>
        <source>&amp;About ZEV-PC...</source>
        <translation>&amp;Info über ZEV-PC...</translation>
    </message>
    <message>
        <source>Show the program version</source>
        <translation>Die Programmversion anzeigen</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Select the database bar</source>
        <translation>Die Datenbankleiste wählen</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Select the general bar</source>
        <translation>Die Leiste „Allgemein“ wählen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Select the configuration bar</source>
        <translation>Die Konfigurationsleiste wählen</translation>
    </message>
    <message>
        <source>Select the setup bar</source>
        <translation>Die Setup-Leiste wählen</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <source>Select the dataset view options bar</source>
        <translation>Die Leiste der Datensatz-Ansichtsoptionen wählen</translation>
    </message>
    <message>
        <source>Dataset View Options</source>
        <translation>Datensatz-Ansichtsoptionen</translation>
    </message>
    <message>
        <source>Select the mode options bar</source>
        <translation>Die Leiste der Modusoptionen wählen</translation>
    </message>
    <message>
        <source>Mode Options</source>
        <translation>Modusoptionen</translation>
    </message>
    <message>
        <source>Select the storing bar</source>
        <translation>Die Speicherleiste wählen</translation>
    </message>
    <message>
        <source>Storing</source>
        <translation>Speicherung</translation>
    </message>
    <message>
        <source>Surve&amp;y Report...</source>
        <translation>&amp;Messbericht...</translation>
    </message>
    <message>
        <source>Write the survey report of chosen datasets</source>
        <translation>Den Messbericht ausgewählter Datensätze schreiben</translation>
    </message>
</context>
<context>
    <name>zev</name>
    <message>
        <source>Unable to open specified file.</source>
        <translation>Die angegebene Datei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Unable to open new window.</source>
        <translation>Das neue Fenster kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suche läuft...</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Calibration Points</source>
        <translation>Kalibrierpunkte</translation>
    </message>
    <message>
        <source>H-Field</source>
        <translation>H-Feld</translation>
    </message>
    <message>
        <source>E-Field</source>
        <translation>E-Feld</translation>
    </message>
    <message>
        <source>Service Table</source>
        <translation>Dienstetabelle</translation>
    </message>
    <message>
        <source>Cell Name Table</source>
        <translation>Zellnamentabelle</translation>
    </message>
    <message>
        <source>Unable to insert all items.
The maximum limit was reached (%1).</source>
        <translation>Nicht alle Einträge können eingefügt werden.
Die Höchstzahl wurde erreicht (%1).</translation>
    </message>
    <message>
        <source>There was 1 standard imported and added to the current library.</source>
        <translation>Es wurde 1 Standard importiert und der aktuellen Bibliothek hinzugefügt.</translation>
    </message>
    <message>
        <source>There were %1 standards imported and added to the current library.</source>
        <translation>Es wurden %1 Standards importiert und der aktuellen Bibliothek hinzugefügt.</translation>
    </message>
    <message>
        <source>Unable to read import file &quot;%1&quot;.</source>
        <translation>Die Importdatei „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Unable to find any text lines in &quot;%1&quot;.</source>
        <translation>In „%1“ wurden keine Textzeilen gefunden.</translation>
    </message>
    <message>
        <source>System setting (%1)</source>
        <translation>Systemeinstellung (%1)</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>Tabulator</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>There was 1 table element imported and added.</source>
        <translation>Es wurde 1 Tabellenelement importiert und hinzugefügt.</translation>
    </message>
    <message>
        <source>There were %1 table elements imported and added.</source>
        <translation>Es wurden %1 Tabellenelemente importiert und hinzugefügt.</translation>
    </message>
    <message>
        <source>Dataset import from ZIP files is only allowed in remote mode.</source>
        <translation>Der Import von Datensätzen aus ZIP-Dateien ist nur in der Betriebsart Fernsteuerung möglich.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be found.</source>
        <translation>Die Datei „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not contain any data.</source>
        <translation>Die Datei „%1“ enthält keine Daten.</translation>
    </message>
    <message>
        <source>Device Configuration</source>
        <translation>Gerätekonfiguration</translation>
    </message>
    <message>
        <source>Remote &amp; Data Analysis</source>
        <translation>Fernsteuerung &amp; Datenanalyse</translation>
    </message>
    <message>
        <source>Your current database remains in temporary memory only.
The new datasets will not be saved to disk automatically.
Do you want to create a new database on your PC?    </source>
        <translation>Ihre aktuelle Datenbank befindet sich nur im temporären Speicher.
Die neuen Datensätze werden nicht automatisch auf der Festplatte gespeichert.
Möchten Sie auf Ihrem PC eine neue Datenbank anlegen?    </translation>
    </message>
    <message>
        <source>%1 Bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Remaining Space</source>
        <translation>Freier Speicher</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>(read only)</source>
        <translation>(schreibgeschützt)</translation>
    </message>
    <message>
        <source>In Memory</source>
        <translation>Im Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>Sub</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Only file names ending with &quot;.zvd&quot; are allowed.</source>
        <translation>Nur Dateinamen mit der Endung „.zvd“ sind zulässig.</translation>
    </message>
    <message>
        <source>The database is read only. No datasets can be imported into it.</source>
        <translation>Die Datenbank ist schreibgeschützt. Es können keine Datensätze in sie importiert werden.</translation>
    </message>
    <message>
        <source>Unable to maintain connection.</source>
        <translation>Die Verbindung kann nicht aufrechterhalten werden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The device diagnostics are only available if the ZEV
has a firmware with version 1.5.0 or higher.</source>
        <translation>Die Gerätediagnose ist nur verfügbar, wenn der ZEV
eine Firmware der Version 1.5.0 oder höher hat.</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>ID-Nummer</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Kalibrierdatum</translation>
    </message>
    <message>
        <source>RSP</source>
        <translation>RSP</translation>
    </message>
    <message>
        <source>FPGA</source>
        <translation>FPGA</translation>
    </message>
    <message>
        <source>RF / Startup Status</source>
        <translation>HF-/Startstatus</translation>
    </message>
    <message>
        <source>FMD Init</source>
        <translation>FMD-Init</translation>
    </message>
    <message>
        <source>Disk Volume</source>
        <translation>Datenträger</translation>
    </message>
    <message>
        <source>Config Partition</source>
        <translation>Konfigurationspartition</translation>
    </message>
    <message>
        <source>Data Partition</source>
        <translation>Datenpartition</translation>
    </message>
    <message>
        <source>Last PowerDown</source>
        <translation>Letztes Ausschalten</translation>
    </message>
    <message>
        <source>Data Consist</source>
        <translation>Datenkonsistenz</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Interface Baudrate</source>
        <translation>Baudrate der Schnittstelle</translation>
    </message>
    <message>
        <source>Bootloader Baudrate</source>
        <translation>Baudrate des Bootloaders</translation>
    </message>
    <message>
        <source>Bootloader Version</source>
        <translation>Bootloader-Version</translation>
    </message>
    <message>
        <source>RF FW Version</source>
        <translation>HF-Firmware-Version</translation>
    </message>
    <message>
        <source>RF Status (current)</source>
        <translation>HF-Status (aktuell)</translation>
    </message>
    <message>
        <source>RF Voltage (current)</source>
        <translation>HF-Spannung (aktuell)</translation>
    </message>
    <message>
        <source>RF Temp. (current)</source>
        <translation>HF-Temp. (aktuell)</translation>
    </message>
    <message>
        <source>Device Temp. (current)</source>
        <translation>Gerätetemp. (aktuell)</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;.</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Unable to continue current task due to an internal error.</source>
        <translation>Die aktuelle Aufgabe kann wegen eines internen Fehlers nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>Communication problem
(Error 401 - wrong remote command).</source>
        <translation>Kommunikationsproblem
(Fehler 401 – falscher Fernsteuerbefehl).</translation>
    </message>
    <message>
        <source>Communication problem
(Error 402 - invalid parameter).</source>
        <translation>Kommunikationsproblem
(Fehler 402 – ungültiger Parameter).</translation>
    </message>
    <message>
        <source>Communication problem
(Error 403 - invalid count of parameters).</source>
        <translation>Kommunikationsproblem
(Fehler 403 – ungültige Anzahl von Parametern).</translation>
    </message>
    <message>
        <source>Communication problem
(Error 404 - invalid parameter range).</source>
        <translation>Kommunikationsproblem
(Fehler 404 – ungültiger Parameterbereich).</translation>
    </message>
    <message>
        <source>Communication problem
(Error 405 - no complete command).</source>
        <translation>Kommunikationsproblem
(Fehler 405 – unvollständiger Befehl).</translation>
    </message>
    <message>
        <source>Communication problem
(Error 406 - timing error).</source>
        <translation>Kommunikationsproblem
(Fehler 406 – Zeitfehler).</translation>
    </message>
    <message>
        <source>Communication problem
(Error 407 - application problem).</source>
        <translation>Kommunikationsproblem
(Fehler 407 – Anwendungsproblem).</translation>
    </message>
    <message>
        <source>Problem in data transfer
(Error 408 - invalid or corrupt).</source>
        <translation>Problem bei der Datenübertragung
(Fehler 408 – ungültig oder beschädigt).</translation>
    </message>
    <message>
        <source>Hardware access problem
(Error 409 - EEPROM access failed).</source>
        <translation>Problem beim Hardwarezugriff
(Fehler 409 – EEPROM-Zugriff fehlgeschlagen).</translation>
    </message>
    <message>
        <source>Hardware access problem
(Error 410 - hardware access failed).</source>
        <translation>Problem beim Hardwarezugriff
(Fehler 410 – Hardwarezugriff fehlgeschlagen).</translation>
    </message>
    <message>
        <source>Communication problem
(Error 411 - application problem).</source>
        <translation>Kommunikationsproblem
(Fehler 411 – Anwendungsproblem).</translation>
    </message>
    <message>
        <source>Communication problem
(Error 412 - remote is not activated).</source>
        <translation>Kommunikationsproblem
(Fehler 412 – Fernsteuerung ist nicht aktiviert).</translation>
    </message>
    <message>
        <source>Communication problem
(Error 413 - command is not supported in selected mode).</source>
        <translation>Kommunikationsproblem
(Fehler 413 – Befehl wird im gewählten Modus nicht unterstützt).</translation>
    </message>
    <message>
        <source>Memory full
(Error 414 - memory full).</source>
        <translation>Speicher voll
(Fehler 414 – Speicher voll).</translation>
    </message>
    <message>
        <source>Hardware access problem
(Error 415 - defragmentation of flash file system is required).</source>
        <translation>Problem beim Hardwarezugriff
(Fehler 415 – Defragmentierung des Flash-Dateisystems erforderlich).</translation>
    </message>
    <message>
        <source>Incompatible data in versions
(Error 417 - different data structure).</source>
        <translation>Inkompatible Daten in den Versionen
(Fehler 417 – abweichende Datenstruktur).</translation>
    </message>
    <message>
        <source>Memory full
(Error 418 - sub index full).</source>
        <translation>Speicher voll
(Fehler 418 – Subindex voll).</translation>
    </message>
    <message>
        <source>Memory full
(Error 419 - file counter full).</source>
        <translation>Speicher voll
(Fehler 419 – Dateizähler voll).</translation>
    </message>
    <message>
        <source>Data lost
(Error 420 - missing sub index).</source>
        <translation>Daten verloren
(Fehler 420 – Subindex fehlt).</translation>
    </message>
    <message>
        <source>Please wait, MR search is in progress
(Error 421 - command not accepted during MR search).</source>
        <translation>Bitte warten, die MR-Suche läuft
(Fehler 421 – Befehl während der MR-Suche nicht angenommen).</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Wird aktualisiert...</translation>
    </message>
    <message>
        <source>Time Resolution:</source>
        <translation>Zeitauflösung:</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Averaging</source>
        <translation>Mittelung</translation>
    </message>
    <message>
        <source>Overdrive</source>
        <translation>Übersteuerung</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Not complete</source>
        <translation>Nicht abgeschlossen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Fmax</source>
        <translation>Fmax</translation>
    </message>
    <message>
        <source>Fmin</source>
        <translation>Fmin</translation>
    </message>
    <message>
        <source>Fspan</source>
        <translation>Fspan</translation>
    </message>
    <message>
        <source>Fcent</source>
        <translation>Fcent</translation>
    </message>
    <message>
        <source>Sel. Last Service</source>
        <translation>Letzter gew. Dienst</translation>
    </message>
    <message>
        <source>Sel. First Service</source>
        <translation>Erster gew. Dienst</translation>
    </message>
    <message>
        <source>Zoom max</source>
        <translation>Zoom max</translation>
    </message>
    <message>
        <source>Zoom min</source>
        <translation>Zoom min</translation>
    </message>
    <message>
        <source>Click or press Enter to change it.</source>
        <translation>Zum Ändern klicken oder die Eingabetaste drücken.</translation>
    </message>
    <message>
        <source>Allowed: %1</source>
        <translation>Zulässig: %1</translation>
    </message>
    <message>
        <source>Choose from the list to change it.</source>
        <translation>Zum Ändern aus der Liste wählen.</translation>
    </message>
    <message>
        <source>excluded</source>
        <translation>ausgeschlossen</translation>
    </message>
    <message>
        <source>Invalid Input.</source>
        <translation>Ungültige Eingabe.</translation>
    </message>
    <message>
        <source>Invalid Input: Legal values range from %1 to %2.</source>
        <translation>Ungültige Eingabe: Zulässige Werte liegen zwischen %1 und %2.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Fmin/Fmax</source>
        <translation>Fmin/Fmax</translation>
    </message>
    <message>
        <source>Fcent/Fspan</source>
        <translation>Fcent/Fspan</translation>
    </message>
    <message>
        <source>Spectrum Analysis</source>
        <translation>Spektrumanalyse</translation>
    </message>
    <message>
        <source>Safety Evaluation</source>
        <translation>Sicherheitsbewertung</translation>
    </message>
    <message>
        <source>Time Analysis</source>
        <translation>Zeitanalyse</translation>
    </message>
    <message>
        <source>UMTS P-CPICH Demodulation</source>
        <translation>UMTS-P-CPICH-Demodulation</translation>
    </message>
    <message>
        <source>No service table is available on ZEV.
Unable to use Safety Evaluation Mode.</source>
        <translation>Auf dem ZEV ist keine Dienstetabelle vorhanden.
Der Modus Sicherheitsbewertung kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>Detected signal level is too high!</source>
        <translation>Der erkannte Signalpegel ist zu hoch!</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Peak Table</source>
        <translation>Spitzenwerttabelle</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Gemischt</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Bar Graph</source>
        <translation>Balkendiagramm</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Pegel</translation>
    </message>
    <message>
        <source>Max. Value</source>
        <translation>Max. Wert</translation>
    </message>
    <message>
        <source>Scrambling Code</source>
        <translation>Scrambling-Code</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Duty Cycle:</source>
        <translation>Tastverhältnis:</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Dienst</translation>
    </message>
    <message>
        <source>Lower Frequency</source>
        <translation>Untere Frequenz</translation>
    </message>
    <message>
        <source>Upper Frequency</source>
        <translation>Obere Frequenz</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>OVERDRIVE</source>
        <translation>ÜBERSTEUERUNG</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequenz:</translation>
    </message>
    <message>
        <source>Marker Peak:</source>
        <translation>Marker-Spitze:</translation>
    </message>
    <message>
        <source>Marker Value:</source>
        <translation>Marker-Wert:</translation>
    </message>
    <message>
        <source>Service:</source>
        <translation>Dienst:</translation>
    </message>
    <message>
        <source>FInt min:</source>
        <translation>FInt min:</translation>
    </message>
    <message>
        <source>FInt max:</source>
        <translation>FInt max:</translation>
    </message>
    <message>
        <source>Int. Value:</source>
        <translation>Int. Wert:</translation>
    </message>
    <message>
        <source>Zmin:</source>
        <translation>Zmin:</translation>
    </message>
    <message>
        <source>Zmax:</source>
        <translation>Zmax:</translation>
    </message>
    <message>
        <source>Value: %1</source>
        <translation>Wert: %1</translation>
    </message>
    <message>
        <source>(Pavg/Pmax)</source>
        <translation>(Pavg/Pmax)</translation>
    </message>
    <message>
        <source>Time [%1]</source>
        <translation>Zeit [%1]</translation>
    </message>
    <message>
        <source>Extr. Fact. %1</source>
        <translation>Extr.-Faktor %1</translation>
    </message>
    <message>
        <source>Cell Name</source>
        <translation>Zellname</translation>
    </message>
    <message>
        <source>Value/Analog</source>
        <translation>Wert/Analog</translation>
    </message>
    <message>
        <source>Analog</source>
        <translation>Analog</translation>
    </message>
    <message>
        <source>No Scr. Code found!!</source>
        <translation>Kein Scr.-Code gefunden!!</translation>
    </message>
    <message>
        <source>Full Table</source>
        <translation>Vollständige Tabelle</translation>
    </message>
    <message>
        <source>Partial Table</source>
        <translation>Teiltabelle</translation>
    </message>
    <message>
        <source>Fcent:</source>
        <translation>Fcent:</translation>
    </message>
    <message>
        <source>Total (Max)</source>
        <translation>Gesamt (Max)</translation>
    </message>
    <message>
        <source>Total (Act)</source>
        <translation>Gesamt (Akt)</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Gesamt:</translation>
    </message>
    <message>
        <source>Analog:</source>
        <translation>Analog:</translation>
    </message>
    <message>
        <source>Max. Value:</source>
        <translation>Max. Wert:</translation>
    </message>
    <message>
        <source>Actual Value:</source>
        <translation>Aktueller Wert:</translation>
    </message>
    <message>
        <source>Scr. Code:</source>
        <translation>Scr.-Code:</translation>
    </message>
    <message>
        <source>Value:		%1
Max. Value:	%2</source>
        <translation>Wert:		%1
Max. Wert:	%2</translation>
    </message>
    <message>
        <source>Factory Settings</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>Invalid Input: Legal values range from 00:00:00 to 23:59:59.</source>
        <translation>Ungültige Eingabe: Zulässige Werte liegen zwischen 00:00:00 und 23:59:59.</translation>
    </message>
    <message>
        <source>Invalid Input: Legal values range from 00:00:00 to 99:59:59.</source>
        <translation>Ungültige Eingabe: Zulässige Werte liegen zwischen 00:00:00 und 99:59:59.</translation>
    </message>
    <message>
        <source>Countdown: %1 day(s), %2</source>
        <translation>Countdown: %1 Tag(e), %2</translation>
    </message>
    <message>
        <source>Countdown: %1</source>
        <translation>Countdown: %1</translation>
    </message>
    <message>
        <source>Time remaining: %1</source>
        <translation>Verbleibende Zeit: %1</translation>
    </message>
    <message>
        <source>Database Files (*.zvd)</source>
        <translation>Datenbankdateien (*.zvd)</translation>
    </message>
    <message>
        <source>New Database</source>
        <translation>Neue Datenbank</translation>
    </message>
    <message>
        <source>Open Database</source>
        <translation>Datenbank öffnen</translation>
    </message>
    <message>
        <source>Save Database As</source>
        <translation>Datenbank speichern unter</translation>
    </message>
    <message>
        <source>Deletion Complete</source>
        <translation>Löschen abgeschlossen</translation>
    </message>
    <message>
        <source>All selected datasets have been successfully removed.</source>
        <translation>Alle ausgewählten Datensätze wurden erfolgreich entfernt.</translation>
    </message>
    <message>
        <source>Only binary files ending with &quot;.bin&quot; or &quot;.bld&quot; are allowed.</source>
        <translation>Nur Binärdateien mit der Endung „.bin“ oder „.bld“ sind zulässig.</translation>
    </message>
    <message>
        <source>Unable to read binary file &quot;%1&quot;.</source>
        <translation>Die Binärdatei „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The binary file &quot;%1&quot; does not exist. Please select an existing file.</source>
        <translation>Die Binärdatei „%1“ existiert nicht. Bitte wählen Sie eine vorhandene Datei.</translation>
    </message>
    <message>
        <source>The firmware is being transferred to the device. If you cancel now, the update is aborted and the device may stay in its firmware update mode until you repeat the update.

Do you want to cancel the update?</source>
        <translation>Die Firmware wird gerade zum Gerät übertragen. Wenn Sie jetzt abbrechen, wird die Aktualisierung beendet, und das Gerät bleibt möglicherweise im Firmware-Aktualisierungsmodus, bis Sie die Aktualisierung wiederholen.

Möchten Sie die Aktualisierung abbrechen?</translation>
    </message>
    <message>
        <source>No response from the device. Please try again.</source>
        <translation>Keine Antwort vom Gerät. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Unable to send binary data.</source>
        <translation>Die Binärdaten können nicht gesendet werden.</translation>
    </message>
    <message>
        <source>Unable to receive response from device.</source>
        <translation>Vom Gerät kann keine Antwort empfangen werden.</translation>
    </message>
    <message>
        <source>Unable to find any valid COM port.</source>
        <translation>Es wurde keine gültige COM-Schnittstelle gefunden.</translation>
    </message>
    <message>
        <source>Unable to open COM port.</source>
        <translation>Die COM-Schnittstelle kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The specified COM port does not support 230400 baud.</source>
        <translation>Die angegebene COM-Schnittstelle unterstützt keine 230400 Baud.</translation>
    </message>
    <message>
        <source>Firmware Update Complete</source>
        <translation>Firmware-Aktualisierung abgeschlossen</translation>
    </message>
    <message>
        <source>The binary file has been successfully transferred and programmed on the device.</source>
        <translation>Die Binärdatei wurde erfolgreich übertragen und auf dem Gerät programmiert.</translation>
    </message>
    <message>
        <source>Unexpected file format.</source>
        <translation>Unerwartetes Dateiformat.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>, read only</source>
        <translation>, schreibgeschützt</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Das Dokument konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Das Dokument konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the current selection?    </source>
        <translation>Möchten Sie die aktuelle Auswahl wirklich löschen?    </translation>
    </message>
    <message>
        <source>Invalid Input: Legal frequency values range from 100 kHz to 3 GHz.</source>
        <translation>Ungültige Eingabe: Zulässige Frequenzwerte liegen zwischen 100 kHz und 3 GHz.</translation>
    </message>
    <message>
        <source>Invalid Input: The specified frequency already exists.</source>
        <translation>Ungültige Eingabe: Die angegebene Frequenz ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Invalid Input: Legal factor values range from 0 dB to 999 dB.</source>
        <translation>Ungültige Eingabe: Zulässige Faktorwerte liegen zwischen 0 dB und 999 dB.</translation>
    </message>
    <message>
        <source>Invalid Input: Legal factor values range from 0 dB(1/m) to 999 dB(1/m).</source>
        <translation>Ungültige Eingabe: Zulässige Faktorwerte liegen zwischen 0 dB(1/m) und 999 dB(1/m).</translation>
    </message>
    <message>
        <source>Invalid Input: Legal values range from 0 V/m to 999 GV/m.</source>
        <translation>Ungültige Eingabe: Zulässige Werte liegen zwischen 0 V/m und 999 GV/m.</translation>
    </message>
    <message>
        <source>Invalid Input: Legal steepness values range from -999 to 999.</source>
        <translation>Ungültige Eingabe: Zulässige Steilheitswerte liegen zwischen -999 und 999.</translation>
    </message>
    <message>
        <source>Invalid Input: The specified frequency range is too small.</source>
        <translation>Ungültige Eingabe: Der angegebene Frequenzbereich ist zu klein.</translation>
    </message>
    <message>
        <source>Invalid Input: The frequency ranges overlap.</source>
        <translation>Ungültige Eingabe: Die Frequenzbereiche überlappen sich.</translation>
    </message>
    <message>
        <source>Invalid Input: Legal scrambling codes range from 0 to 511.</source>
        <translation>Ungültige Eingabe: Zulässige Scrambling-Codes liegen zwischen 0 und 511.</translation>
    </message>
    <message>
        <source>Invalid Input: The specified scrambling code already exists.</source>
        <translation>Ungültige Eingabe: Der angegebene Scrambling-Code ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Invalid Input: Channel must be in one of the intervals [1, 124] or [512, 885].</source>
        <translation>Ungültige Eingabe: Der Kanal muss in einem der Intervalle [1, 124] oder [512, 885] liegen.</translation>
    </message>
    <message>
        <source>%1 contains a comma, a semicolon or a line break.</source>
        <translation>%1 enthält ein Komma, ein Semikolon oder einen Zeilenumbruch.</translation>
    </message>
    <message>
        <source>The setup data</source>
        <translation>Die Setup-Daten</translation>
    </message>
    <message>
        <source>The long name of a configuration must be unique.</source>
        <translation>Der lange Name einer Konfiguration muss eindeutig sein.</translation>
    </message>
    <message>
        <source>Unable to read index file &quot;%s&quot;.</source>
        <translation>Die Indexdatei „%s“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Unable to write index file &quot;%s&quot;.</source>
        <translation>Die Indexdatei „%s“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Unable to create temporary file.</source>
        <translation>Die temporäre Datei kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Unable to open temporary file.</source>
        <translation>Die temporäre Datei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Unable to open dataset file &quot;%s&quot;.</source>
        <translation>Die Datensatzdatei „%s“ kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Unable to read from dataset file &quot;%s&quot;.</source>
        <translation>Aus der Datensatzdatei „%s“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Unable to write dataset file &quot;%s&quot;.</source>
        <translation>Die Datensatzdatei „%s“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Unable to open index file &quot;%s&quot;.</source>
        <translation>Die Indexdatei „%s“ kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Unable to write to temporary file &quot;%s&quot;.</source>
        <translation>In die temporäre Datei „%s“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Unable to extract file from ZIP archive.</source>
        <translation>Die Datei kann nicht aus dem ZIP-Archiv entpackt werden.</translation>
    </message>
    <message>
        <source>Unable to find index file in ZIP archive.</source>
        <translation>Im ZIP-Archiv wurde keine Indexdatei gefunden.</translation>
    </message>
    <message>
        <source>Unable to overwrite index file &quot;%s&quot;.</source>
        <translation>Die Indexdatei „%s“ kann nicht überschrieben werden.</translation>
    </message>
    <message>
        <source>Unable to add file to ZIP archive.</source>
        <translation>Die Datei kann nicht zum ZIP-Archiv hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Unable to write ZIP file.</source>
        <translation>Die ZIP-Datei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Unable to rebuild the index file.</source>
        <translation>Die Indexdatei kann nicht neu aufgebaut werden.</translation>
    </message>
    <message>
        <source>Unable to create a dataset directory.
There already is a directory with the required name.</source>
        <translation>Das Datensatzverzeichnis kann nicht angelegt werden.
Es gibt bereits ein Verzeichnis mit dem benötigten Namen.</translation>
    </message>
    <message>
        <source>Unable to create directory for datasets.</source>
        <translation>Das Verzeichnis für die Datensätze kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>All selected datasets have been successfully exported.</source>
        <translation>Alle ausgewählten Datensätze wurden erfolgreich exportiert.</translation>
    </message>
    <message>
        <source>Unable to read import file &quot;%s&quot;.</source>
        <translation>Die Importdatei „%s“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Unable to find any text lines in &quot;%s&quot;.</source>
        <translation>In „%s“ wurden keine Textzeilen gefunden.</translation>
    </message>
    <message>
        <source>Unable to parse CSV file &quot;%s&quot;.</source>
        <translation>Die CSV-Datei „%s“ kann nicht ausgewertet werden.</translation>
    </message>
    <message>
        <source>Unable to find any valid datasets in &quot;%s&quot;.</source>
        <translation>In „%s“ wurden keine gültigen Datensätze gefunden.</translation>
    </message>
    <message>
        <source>All selected datasets have been successfully imported.</source>
        <translation>Alle ausgewählten Datensätze wurden erfolgreich importiert.</translation>
    </message>
    <message>
        <source>The file &quot;%s&quot; already exists.
Do you want to replace it?    </source>
        <translation>Die Datei „%s“ ist bereits vorhanden.
Möchten Sie sie ersetzen?    </translation>
    </message>
    <message>
        <source>Unable to write file &quot;%s&quot;.</source>
        <translation>Die Datei „%s“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Unable to find an installation of Microsoft Excel.</source>
        <translation>Es wurde keine Installation von Microsoft Excel gefunden.</translation>
    </message>
    <message>
        <source>Unable to continue export due to an error with Excel.</source>
        <translation>Der Export kann wegen eines Fehlers mit Excel nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>Unable to open CSV file &quot;%s&quot;.</source>
        <translation>Die CSV-Datei „%s“ kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The selected database is empty. No datasets are available.</source>
        <translation>Die ausgewählte Datenbank ist leer. Es sind keine Datensätze vorhanden.</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Default setting (%1 %2)</source>
        <translation>Standardeinstellung (%1 %2)</translation>
    </message>
    <message>
        <source>Create single file</source>
        <translation>Eine einzige Datei erstellen</translation>
    </message>
    <message>
        <source>Create separate files for each dataset</source>
        <translation>Für jeden Datensatz eine eigene Datei erstellen</translation>
    </message>
    <message>
        <source>The antenna was switched manually on the device.
The connection will be terminated.</source>
        <translation>Die Antenne wurde am Gerät manuell umgeschaltet.
Die Verbindung wird beendet.</translation>
    </message>
    <message>
        <source>The cable was switched manually on the device.
The connection will be terminated.</source>
        <translation>Das Kabel wurde am Gerät manuell umgeschaltet.
Die Verbindung wird beendet.</translation>
    </message>
    <message>
        <source>ZEV-PC Library</source>
        <translation>ZEV-PC-Bibliothek</translation>
    </message>
    <message>
        <source>ZEV-PC Device Configuration</source>
        <translation>ZEV-PC-Gerätekonfiguration</translation>
    </message>
    <message>
        <source>ZEV-PC Version %1</source>
        <translation>ZEV-PC Version %1</translation>
    </message>
    <message>
        <source>Average Type</source>
        <translation>Mittelungsart</translation>
    </message>
    <message>
        <source>Number of Averages</source>
        <translation>Anzahl Mittelungen</translation>
    </message>
    <message>
        <source>AVERAGE TIME</source>
        <translation>MITTELUNGSZEIT</translation>
    </message>
    <message>
        <source>RBW Automatic</source>
        <translation>RBW automatisch</translation>
    </message>
    <message>
        <source>Noise Threshold</source>
        <translation>Rauschschwelle</translation>
    </message>
    <message>
        <source>Noise Threshold Factor</source>
        <translation>Rauschschwellenfaktor</translation>
    </message>
    <message>
        <source>Number Format</source>
        <translation>Zahlenformat</translation>
    </message>
    <message>
        <source>MRSearch Mode</source>
        <translation>MR-Suchmodus</translation>
    </message>
    <message>
        <source>MRSearch on Setup Recall</source>
        <translation>MR-Suche bei Setup-Aufruf</translation>
    </message>
    <message>
        <source>Selection of Demod. Algorithm</source>
        <translation>Auswahl des Demod.-Algorithmus</translation>
    </message>
    <message>
        <source>Graph Content</source>
        <translation>Diagramminhalt</translation>
    </message>
    <message>
        <source>Configure General</source>
        <translation>Allgemein konfigurieren</translation>
    </message>
    <message>
        <source>Configure Safety Evaluation Mode</source>
        <translation>Sicherheitsbewertung konfig.</translation>
    </message>
    <message>
        <source>Configure Spectrum Analysis Mode</source>
        <translation>Spektrumanalyse konfigurieren</translation>
    </message>
    <message>
        <source>Configure UMTS P-CPICH Demodulation Mode</source>
        <translation>UMTS-P-CPICH-Demod. konfig.</translation>
    </message>
    <message>
        <source>Configure Time Analysis Mode</source>
        <translation>Zeitanalyse konfigurieren</translation>
    </message>
    <message>
        <source>Main Parameters</source>
        <translation>Hauptparameter</translation>
    </message>
    <message>
        <source>The main measurement parameters of the instrument&apos;s current mode</source>
        <translation>Die wichtigsten Messparameter des aktuellen Modus des Messgeräts</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>The zoomed frequency range of the live spectrum</source>
        <translation>Der gezoomte Frequenzbereich des Live-Spektrums</translation>
    </message>
    <message>
        <source>Meas. Range</source>
        <translation>Messbereich</translation>
    </message>
    <message>
        <source>The highest level the instrument measures without overload</source>
        <translation>Der höchste Pegel, den das Messgerät ohne Übersteuerung misst</translation>
    </message>
    <message>
        <source>Automatic Measurement Range</source>
        <translation>Automatischer Messbereich</translation>
    </message>
    <message>
        <source>Whether the instrument chooses the measurement range itself</source>
        <translation>Ob das Messgerät den Messbereich selbst wählt</translation>
    </message>
    <message>
        <source>MR Search</source>
        <translation>MR-Suche</translation>
    </message>
    <message>
        <source>Let the instrument search the best measurement range once</source>
        <translation>Das Messgerät einmal den besten Messbereich suchen lassen</translation>
    </message>
    <message>
        <source>RBW</source>
        <translation>RBW</translation>
    </message>
    <message>
        <source>The resolution bandwidth of the measurement</source>
        <translation>Die Auflösebandbreite der Messung</translation>
    </message>
    <message>
        <source>How the instrument chooses the resolution bandwidth</source>
        <translation>Wie das Messgerät die Auflösebandbreite wählt</translation>
    </message>
    <message>
        <source>Frequency Selected By</source>
        <translation>Frequenzwahl über</translation>
    </message>
    <message>
        <source>Set the measured range by its limits or by its centre and span</source>
        <translation>Den Messbereich über seine Grenzen oder über Mitte und Spanne einstellen</translation>
    </message>
    <message>
        <source>The lowest frequency of the measured range</source>
        <translation>Die niedrigste Frequenz des Messbereichs</translation>
    </message>
    <message>
        <source>The highest frequency of the measured range</source>
        <translation>Die höchste Frequenz des Messbereichs</translation>
    </message>
    <message>
        <source>The centre frequency of the measurement</source>
        <translation>Die Mittenfrequenz der Messung</translation>
    </message>
    <message>
        <source>The width of the measured frequency range</source>
        <translation>Die Breite des gemessenen Frequenzbereichs</translation>
    </message>
    <message>
        <source>Full Span</source>
        <translation>Volle Spanne</translation>
    </message>
    <message>
        <source>Measure the instrument&apos;s whole frequency range</source>
        <translation>Den ganzen Frequenzbereich des Messgeräts messen</translation>
    </message>
    <message>
        <source>Result Type</source>
        <translation>Ergebnistyp</translation>
    </message>
    <message>
        <source>Which result the instrument shows: actual, average or maximum values</source>
        <translation>Welches Ergebnis das Messgerät zeigt: aktuelle, gemittelte oder maximale Werte</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>The unit of the measured levels</source>
        <translation>Die Einheit der gemessenen Pegel</translation>
    </message>
    <message>
        <source>The lower end of the zoomed range of the chart</source>
        <translation>Das untere Ende des gezoomten Bereichs des Diagramms</translation>
    </message>
    <message>
        <source>The upper end of the zoomed range of the chart</source>
        <translation>Das obere Ende des gezoomten Bereichs des Diagramms</translation>
    </message>
    <message>
        <source>Exec Zoom</source>
        <translation>Zoom ausführen</translation>
    </message>
    <message>
        <source>Let the instrument measure the zoomed range</source>
        <translation>Das Messgerät den gezoomten Bereich messen lassen</translation>
    </message>
    <message>
        <source>Zoom to Mrk</source>
        <translation>Zoom auf Marker</translation>
    </message>
    <message>
        <source>Zoom the chart around the marker</source>
        <translation>Das Diagramm um den Marker zoomen</translation>
    </message>
    <message>
        <source>The first service of the service table that is evaluated</source>
        <translation>Der erste ausgewertete Dienst der Dienstetabelle</translation>
    </message>
    <message>
        <source>The last service of the service table that is evaluated</source>
        <translation>Der letzte ausgewertete Dienst der Dienstetabelle</translation>
    </message>
    <message>
        <source>Sel. All Services</source>
        <translation>Alle Dienste wählen</translation>
    </message>
    <message>
        <source>Evaluate all services of the service table</source>
        <translation>Alle Dienste der Dienstetabelle auswerten</translation>
    </message>
    <message>
        <source>Table Reset</source>
        <translation>Tabelle zurücksetzen</translation>
    </message>
    <message>
        <source>Empty the table of scrambling codes on the instrument</source>
        <translation>Die Tabelle der Scrambling-Codes im Messgerät leeren</translation>
    </message>
    <message>
        <source>Max Reset</source>
        <translation>Max. zurücksetzen</translation>
    </message>
    <message>
        <source>Reset the maximum values of the scrambling codes</source>
        <translation>Die Maximalwerte der Scrambling-Codes zurücksetzen</translation>
    </message>
    <message>
        <source>Select Menu</source>
        <translation>Auswahlmenü</translation>
    </message>
    <message>
        <source>Choose the scrambling codes the instrument demodulates</source>
        <translation>Die Scrambling-Codes wählen, die das Messgerät demoduliert</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle wählen</translation>
    </message>
    <message>
        <source>Let the instrument demodulate all scrambling codes</source>
        <translation>Das Messgerät alle Scrambling-Codes demodulieren lassen</translation>
    </message>
    <message>
        <source>Detector</source>
        <translation>Detektor</translation>
    </message>
    <message>
        <source>How the instrument weighs the signal over time</source>
        <translation>Wie das Messgerät das Signal über die Zeit gewichtet</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Spannung</translation>
    </message>
    <message>
        <source>Pow. D.</source>
        <translation>Leistungsdichte</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Strom</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Y-Scale Range</source>
        <translation>Y-Skalenbereich</translation>
    </message>
    <message>
        <source>Y-Scale Ref</source>
        <translation>Y-Skalenreferenz</translation>
    </message>
    <message>
        <source>Y-Scale Auto</source>
        <translation>Y-Skala automatisch</translation>
    </message>
    <message>
        <source>Observ. Length</source>
        <translation>Beobachtungsdauer</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Marker</translation>
    </message>
    <message>
        <source>Highest Peak</source>
        <translation>Höchste Spitze</translation>
    </message>
    <message>
        <source>Next Peak Right</source>
        <translation>Nächste Spitze rechts</translation>
    </message>
    <message>
        <source>Next Peak Left</source>
        <translation>Nächste Spitze links</translation>
    </message>
    <message>
        <source>Next Higher Peak</source>
        <translation>Nächsthöhere Spitze</translation>
    </message>
    <message>
        <source>Next Lower Peak</source>
        <translation>Nächstniedrigere Spitze</translation>
    </message>
    <message>
        <source>Graphical Zoom</source>
        <translation>Grafischer Zoom</translation>
    </message>
    <message>
        <source>Y-Minimum</source>
        <translation>Y-Minimum</translation>
    </message>
    <message>
        <source>Y-Maximum</source>
        <translation>Y-Maximum</translation>
    </message>
    <message>
        <source>Minimum Time</source>
        <translation>Minimale Zeit</translation>
    </message>
    <message>
        <source>Maximum Time</source>
        <translation>Maximale Zeit</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Evaluation</source>
        <translation>Auswertung</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integration</translation>
    </message>
    <message>
        <source>FInt min</source>
        <translation>FInt min</translation>
    </message>
    <message>
        <source>FInt max</source>
        <translation>FInt max</translation>
    </message>
    <message>
        <source>Set No. of Peaks</source>
        <translation>Anzahl Spitzen</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwelle</translation>
    </message>
    <message>
        <source>Set Threshold</source>
        <translation>Schwelle einstellen</translation>
    </message>
    <message>
        <source>Cond. Table</source>
        <translation>Kompakte Tabelle</translation>
    </message>
    <message>
        <source>UMTS</source>
        <translation>UMTS</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Extr. Pol</source>
        <translation>Extrapol.</translation>
    </message>
    <message>
        <source>Extr. Pol Factor</source>
        <translation>Extrapol.-Faktor</translation>
    </message>
    <message>
        <source>Marker Position</source>
        <translation>Marker-Position</translation>
    </message>
    <message>
        <source>Scr. Code Color</source>
        <translation>Farbe Scr.-Code</translation>
    </message>
    <message>
        <source>Total/Analog Color</source>
        <translation>Farbe Gesamt/Analog</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Linienbreite</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Linienfarbe</translation>
    </message>
    <message>
        <source>Reset Settings</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Frequency [MHz]</source>
        <translation>Frequenz [MHz]</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>Antennen</translation>
    </message>
    <message>
        <source>Cables</source>
        <translation>Kabel</translation>
    </message>
    <message>
        <source>Standards</source>
        <translation>Standards</translation>
    </message>
    <message>
        <source>Service Tables</source>
        <translation>Dienstetabellen</translation>
    </message>
    <message>
        <source>Cell Name Tables</source>
        <translation>Zellnamentabellen</translation>
    </message>
    <message>
        <source>Setups</source>
        <translation>Setups</translation>
    </message>
    <message>
        <source>Please wait until the running recording, read-out or transfer has ended before you open another database.</source>
        <translation>Bitte warten Sie, bis die laufende Aufzeichnung, Auslesung oder Übertragung beendet ist, bevor Sie eine andere Datenbank öffnen.</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>ein anderes Programm</translation>
    </message>
    <message>
        <source>%1 (process %2 on %3)</source>
        <translation>%1 (Prozess %2 auf %3)</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; is being changed by %2.</source>
        <translation>Die Datenbank „%1“ wird von %2 geändert.</translation>
    </message>
    <message>
        <source>1 dataset read</source>
        <translation>1 Datensatz gelesen</translation>
    </message>
    <message>
        <source>%1 datasets read</source>
        <translation>%1 Datensätze gelesen</translation>
    </message>
    <message>
        <source>Comments changed on the instrument</source>
        <translation>Kommentare am Gerät geändert</translation>
    </message>
    <message>
        <source>Datasets deleted on the instrument</source>
        <translation>Datensätze am Gerät gelöscht</translation>
    </message>
    <message>
        <source>Unable to read the extensions file &quot;%s&quot;.
The datasets are shown with their default display settings; the file is set aside with &quot;.damaged&quot; added to its name when the database is saved next.</source>
        <translation>Die Erweiterungsdatei „%s“ kann nicht gelesen werden.
Die Datensätze werden mit ihren Standard-Anzeigeeinstellungen gezeigt; die Datei wird beim nächsten Speichern der Datenbank mit dem Zusatz „.damaged“ im Namen beiseitegelegt.</translation>
    </message>
    <message>
        <source>Unable to write the extensions file &quot;%s&quot;.
The index is saved, but not the extended display settings of its datasets.</source>
        <translation>Die Erweiterungsdatei „%s“ kann nicht geschrieben werden.
Der Index ist gespeichert, die erweiterten Anzeigeeinstellungen seiner Datensätze jedoch nicht.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Nicht genügend Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>The database is read only: display settings are kept only while it is open.</source>
        <translation>Die Datenbank ist schreibgeschützt: Anzeigeeinstellungen bleiben nur erhalten, solange sie geöffnet ist.</translation>
    </message>
    <message>
        <source>1 record stored in dataset %1</source>
        <translation>1 Messwert in Datensatz %1 gespeichert</translation>
    </message>
    <message>
        <source>%1 records stored in dataset %2</source>
        <translation>%1 Messwerte in Datensatz %2 gespeichert</translation>
    </message>
    <message>
        <source>A setup name may not contain a comma, a semicolon or a line break.</source>
        <translation>Ein Setup-Name darf kein Komma, kein Semikolon und keinen Zeilenumbruch enthalten.</translation>
    </message>
    <message>
        <source>The description is too long: a dataset keeps at most %1 characters.</source>
        <translation>Die Beschreibung ist zu lang: Ein Datensatz fasst höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>Description saved</source>
        <translation>Beschreibung gespeichert</translation>
    </message>
    <message>
        <source>The database is read only. No records can be stored in it.
&quot;%1&quot; cannot be written.</source>
        <translation>Die Datenbank ist schreibgeschützt. Es können keine Messwerte darin aufgezeichnet werden.
„%1“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>%1 of the %2 datasets to import are already in the database (same device, type, date and time).
Do you want to skip them?

Yes: import only the new datasets.
No: add them again.</source>
        <translation>%1 der %2 zu importierenden Datensätze sind bereits in der Datenbank (gleiches Gerät, gleicher Typ, gleiches Datum und gleiche Uhrzeit).
Möchten Sie diese überspringen?

Ja: nur die neuen Datensätze importieren.
Nein: sie erneut hinzufügen.</translation>
    </message>
</context>
<context>
    <name>zev::AboutDialog</name>
    <message>
        <source>About ZEV-PC</source>
        <translation>Info über ZEV-PC</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>zev::CConfigView</name>
    <message>
        <source>Configuration (%s)</source>
        <translation>Konfiguration (%s)</translation>
    </message>
    <message>
        <source>Library (%s)</source>
        <translation>Bibliothek (%s)</translation>
    </message>
    <message>
        <source>Configuration Files (*.zvc);;Library Files (*.zvl);;All Files (*)</source>
        <translation>Konfigurationsdateien (*.zvc);;Bibliotheksdateien (*.zvl);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>zev::CDatabaseBarDlg</name>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Database properties</source>
        <translation>Datenbankeigenschaften</translation>
    </message>
    <message>
        <source>Select Devices</source>
        <translation>Geräte auswählen</translation>
    </message>
    <message>
        <source>Datasets</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Eigenschaft</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
</context>
<context>
    <name>zev::CDatabaseDoc</name>
    <message>
        <source>Your current database is in temporary memory only.
Would you like to save it first?    </source>
        <translation>Ihre aktuelle Datenbank befindet sich nur im temporären Speicher.
Möchten Sie sie zuerst speichern?    </translation>
    </message>
    <message>
        <source>Please specify a unique file name when you create a new database.</source>
        <translation>Bitte geben Sie beim Anlegen einer neuen Datenbank einen eindeutigen Dateinamen an.</translation>
    </message>
    <message>
        <source>There were dataset files detected for this file name.
Would you like to integrate them in the new database?    </source>
        <translation>Zu diesem Dateinamen wurden Datensatzdateien gefunden.
Möchten Sie sie in die neue Datenbank übernehmen?    </translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected dataset?</source>
        <translation>Möchten Sie den ausgewählten Datensatz wirklich löschen?</translation>
    </message>
    <message>
        <source>Unable to delete all dataset files.</source>
        <translation>Nicht alle Datensatzdateien können gelöscht werden.</translation>
    </message>
    <message>
        <source>The database is opened read-only.</source>
        <translation>Die Datenbank wird schreibgeschützt geöffnet.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; already exists.
Do you want to replace it?</source>
        <translation>Die Datenbank „%1“ existiert bereits.
Möchten Sie sie ersetzen?</translation>
    </message>
</context>
<context>
    <name>zev::CDatabaseView</name>
    <message>
        <source>Live Signal</source>
        <translation>Live-Signal</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Live Signal: start or stop the live display of the ZEV</source>
        <translation>Live-Signal: die Live-Anzeige des ZEV starten oder stoppen</translation>
    </message>
    <message>
        <source>Hold: hold or continue the measurement on the ZEV</source>
        <translation>Halten: die Messung am ZEV anhalten oder fortsetzen</translation>
    </message>
    <message>
        <source>Measurement mode of the ZEV: choosing another mode switches the ZEV to it</source>
        <translation>Messmodus des ZEV: die Wahl eines anderen Modus schaltet den ZEV um</translation>
    </message>
    <message>
        <source>Measurement mode</source>
        <translation>Messmodus</translation>
    </message>
</context>
<context>
    <name>zev::CDatasetDlg</name>
    <message>
        <source>Stored datasets</source>
        <translation>Gespeicherte Datensätze</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Sub</source>
        <translation>Sub</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Select Sub In&amp;dices</source>
        <translation>Sub&amp;indizes auswählen</translation>
    </message>
    <message>
        <source>Co&amp;mment:</source>
        <translation>Ko&amp;mmentar:</translation>
    </message>
    <message>
        <source>Cha&amp;nge Selection</source>
        <translation>Auswahl ä&amp;ndern</translation>
    </message>
</context>
<context>
    <name>zev::CDatasetViewOptionsBarDlg</name>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Dataset View Options</source>
        <translation>Datensatz-Ansichtsoptionen</translation>
    </message>
</context>
<context>
    <name>zev::CFirmwarePage2</name>
    <message>
        <source>Binary File Selection</source>
        <translation>Auswahl der Binärdatei</translation>
    </message>
    <message>
        <source>Select the firmware binary (.bin) file for transmission to device.</source>
        <translation>Wählen Sie die Firmware-Binärdatei (.bin) für die Übertragung zum Gerät.</translation>
    </message>
    <message>
        <source>Firmware &amp;file:</source>
        <translation>Firmware-&amp;Datei:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Browse for the firmware file</source>
        <translation>Nach der Firmware-Datei suchen</translation>
    </message>
    <message>
        <source>I agree to the &amp;terms and conditions stated above</source>
        <translation>Ich stimme den oben genannten &amp;Bedingungen zu</translation>
    </message>
    <message>
        <source>Binary Image Files (*.bin);;Bootloader Files (*.bld)</source>
        <translation>Binäre Abbilddateien (*.bin);;Bootloader-Dateien (*.bld)</translation>
    </message>
    <message>
        <source>Terms and conditions</source>
        <translation>Lizenzbedingungen</translation>
    </message>
</context>
<context>
    <name>zev::CFirmwarePage3</name>
    <message>
        <source>Binary File Transfer</source>
        <translation>Übertragung der Binärdatei</translation>
    </message>
    <message>
        <source>The selected file is now being transferred to the device.</source>
        <translation>Die ausgewählte Datei wird jetzt zum Gerät übertragen.</translation>
    </message>
    <message>
        <source>1. Please switch on the unit.</source>
        <translation>1. Bitte schalten Sie das Gerät ein.</translation>
    </message>
    <message>
        <source>Time remaining:</source>
        <translation>Verbleibende Zeit:</translation>
    </message>
    <message>
        <source>2. Transferring...</source>
        <translation>2. Übertragung läuft...</translation>
    </message>
    <message>
        <source>Estimated time remaining:</source>
        <translation>Geschätzte Restzeit:</translation>
    </message>
    <message>
        <source>3. Programming...</source>
        <translation>3. Programmierung läuft...</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Übertragungsfortschritt</translation>
    </message>
    <message>
        <source>Programming progress</source>
        <translation>Programmierfortschritt</translation>
    </message>
    <message>
        <source>00:%1 min</source>
        <translation>00:%1 min</translation>
    </message>
    <message>
        <source>%1:%2 min</source>
        <translation>%1:%2 min</translation>
    </message>
</context>
<context>
    <name>zev::CGenericWizardDlg</name>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Fertig stellen</translation>
    </message>
</context>
<context>
    <name>zev::CHistoryDlg</name>
    <message>
        <source>HistTime:</source>
        <translation>HistZeit:</translation>
    </message>
    <message>
        <source>HistValue:</source>
        <translation>HistWert:</translation>
    </message>
</context>
<context>
    <name>zev::CLISTDlg</name>
    <message>
        <source>Recorded Values</source>
        <translation>Aufgezeichnete Werte</translation>
    </message>
</context>
<context>
    <name>zev::CMainFrame</name>
    <message>
        <source>(No recent files)</source>
        <translation>(Keine zuletzt geöffneten Dateien)</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Transfer From ZEV To PC</source>
        <translation>Übertragung vom ZEV zum PC</translation>
    </message>
    <message>
        <source>Transfer From PC To ZEV</source>
        <translation>Übertragung vom PC zum ZEV</translation>
    </message>
</context>
<context>
    <name>zev::CSafetyDlg</name>
    <message>
        <source>Safety Evaluation</source>
        <translation>Sicherheitsbewertung</translation>
    </message>
</context>
<context>
    <name>zev::CSubDatasetDlg</name>
    <message>
        <source>Select Subdatasets</source>
        <translation>Unterdatensätze auswählen</translation>
    </message>
    <message>
        <source>A&amp;vailable subdatasets:</source>
        <translation>&amp;Verfügbare Unterdatensätze:</translation>
    </message>
    <message>
        <source>Available subdatasets</source>
        <translation>Verfügbare Unterdatensätze</translation>
    </message>
</context>
<context>
    <name>zev::CTimeAnalysisDlg</name>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Duty Cycle:</source>
        <translation>Tastverhältnis:</translation>
    </message>
</context>
<context>
    <name>zev::CUMTSDlg</name>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Max. Value:</source>
        <translation>Max. Wert:</translation>
    </message>
    <message>
        <source>Actual Value:</source>
        <translation>Aktueller Wert:</translation>
    </message>
    <message>
        <source>UMTS Table</source>
        <translation>UMTS-Tabelle</translation>
    </message>
</context>
<context>
    <name>zev::CZEVPCApp</name>
    <message>
        <source>Unable to print the report.</source>
        <translation>Der Bericht kann nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Seitenansicht</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Configuration Files (*.zvc)</source>
        <translation>Konfigurationsdateien (*.zvc)</translation>
    </message>
    <message>
        <source>Library Files (*.zvl)</source>
        <translation>Bibliotheksdateien (*.zvl)</translation>
    </message>
    <message>
        <source>Database Files (*.zvd)</source>
        <translation>Datenbankdateien (*.zvd)</translation>
    </message>
</context>
<context>
    <name>zev::CommSettingsDialog</name>
    <message>
        <source>Communication Settings</source>
        <translation>Kommunikationseinstellungen</translation>
    </message>
    <message>
        <source>Select port &amp;automatically</source>
        <translation>Schnittstelle &amp;automatisch wählen</translation>
    </message>
    <message>
        <source>Select port &amp;manually:</source>
        <translation>Schnittstelle &amp;manuell wählen:</translation>
    </message>
    <message>
        <source>Manually selected port</source>
        <translation>Manuell gewählte Schnittstelle</translation>
    </message>
    <message>
        <source>&amp;Open this dialog for each connection</source>
        <translation>Diesen Dialog bei jeder Verbindung ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Schnittstelle:</translation>
    </message>
    <message>
        <source>&amp;Baud rate:</source>
        <translation>&amp;Baudrate:</translation>
    </message>
    <message>
        <source>At each connection every serial port is searched for the ZEV; the port and baud rate found are kept. The settings above are not used.</source>
        <translation>Bei jeder Verbindung werden alle seriellen Schnittstellen nach dem ZEV durchsucht; die gefundene Schnittstelle und Baudrate werden übernommen. Die Einstellungen oben werden nicht verwendet.</translation>
    </message>
    <message>
        <source>The ZEV is connected on the port and baud rate above.</source>
        <translation>Der ZEV wird über die oben angegebene Schnittstelle und Baudrate verbunden.</translation>
    </message>
</context>
<context>
    <name>zev::ConfigPane</name>
    <message>
        <source>Property</source>
        <translation>Eigenschaft</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>zev::ConfigReport</name>
    <message>
        <source>1. Antennas</source>
        <translation>1. Antennen</translation>
    </message>
    <message>
        <source>2. Cables</source>
        <translation>2. Kabel</translation>
    </message>
    <message>
        <source>3. Standards</source>
        <translation>3. Standards</translation>
    </message>
    <message>
        <source>4. Service Tables</source>
        <translation>4. Dienstetabellen</translation>
    </message>
    <message>
        <source>5. Cell Name Tables</source>
        <translation>5. Zellnamentabellen</translation>
    </message>
    <message>
        <source>6. Setups</source>
        <translation>6. Setups</translation>
    </message>
</context>
<context>
    <name>zev::ConfigStatusDialog</name>
    <message>
        <source>Configuration Status Error</source>
        <translation>Fehler im Konfigurationsstatus</translation>
    </message>
    <message>
        <source>The following tables are not transferable to the device because they do not contain enough elements:</source>
        <translation>Die folgenden Tabellen können nicht zum Gerät übertragen werden, da sie nicht genügend Elemente enthalten:</translation>
    </message>
    <message>
        <source>Table Type</source>
        <translation>Tabellentyp</translation>
    </message>
    <message>
        <source>Table Name</source>
        <translation>Tabellenname</translation>
    </message>
    <message>
        <source>Number of Elements</source>
        <translation>Anzahl der Elemente</translation>
    </message>
    <message>
        <source>Min. Size Required</source>
        <translation>Erforderliche Mindestgröße</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>zev::ConfigTransfer</name>
    <message>
        <source>This will remove all items in the configuration window.
Do you want to continue?    </source>
        <translation>Dadurch werden alle Einträge im Konfigurationsfenster entfernt.
Möchten Sie fortfahren?    </translation>
    </message>
    <message>
        <source>!!! Warning !!!     

If you continue, you will overwrite all antennas, cables, standards, service tables,
cell name tables and setups of the connected device (measurement data will not be affected).

If you just want to add data to the existing configuration of the device, press &quot;No&quot;.
Then please first transfer the existing configuration of the connected device to the PC,
add the relevant configuration data and transfer the complete image back to the device.

Do you want to continue?    </source>
        <translation>!!! Warnung !!!     

Wenn Sie fortfahren, überschreiben Sie alle Antennen, Kabel, Standards, Dienstetabellen,
Zellnamentabellen und Setups des angeschlossenen Geräts (Messdaten sind nicht betroffen).

Wenn Sie der bestehenden Konfiguration des Geräts nur Daten hinzufügen möchten, wählen Sie „Nein“.
Übertragen Sie dann zuerst die bestehende Konfiguration des angeschlossenen Geräts auf den PC,
ergänzen Sie die gewünschten Konfigurationsdaten und übertragen Sie das vollständige Abbild zurück zum Gerät.

Möchten Sie fortfahren?    </translation>
    </message>
    <message>
        <source>Unable to continue current task due to an internal error.</source>
        <translation>Die aktuelle Aufgabe kann wegen eines internen Fehlers nicht fortgesetzt werden.</translation>
    </message>
</context>
<context>
    <name>zev::ConfigWorkspace</name>
    <message>
        <source>Configuration Files (*.zvc)</source>
        <translation>Konfigurationsdateien (*.zvc)</translation>
    </message>
    <message>
        <source>Library Files (*.zvl)</source>
        <translation>Bibliotheksdateien (*.zvl)</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Configuration Files (*.zvc);;Library Files (*.zvl)</source>
        <translation>Konfigurationsdateien (*.zvc);;Bibliotheksdateien (*.zvl)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Seitenansicht</translation>
    </message>
    <message>
        <source>Unable to print the report.</source>
        <translation>Der Bericht kann nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>The configuration has been read from the device.</source>
        <translation>Die Konfiguration wurde vom Gerät gelesen.</translation>
    </message>
    <message>
        <source>The configuration has been written to the device.</source>
        <translation>Die Konfiguration wurde in das Gerät geschrieben.</translation>
    </message>
</context>
<context>
    <name>zev::ConfigurationBar</name>
    <message>
        <source>Device Information</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Show Service Table</source>
        <translation>Dienstetabelle anzeigen</translation>
    </message>
    <message>
        <source>Show Cell Name Table</source>
        <translation>Zellnamentabelle anzeigen</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Select Date</source>
        <translation>Datum wählen</translation>
    </message>
    <message>
        <source>Select Time</source>
        <translation>Uhrzeit wählen</translation>
    </message>
    <message>
        <source>Invalid Input: Legal values range from 00:00:00 to 23:59:59.</source>
        <translation>Ungültige Eingabe: Zulässige Werte liegen zwischen 00:00:00 und 23:59:59.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Antenna/Sensor</source>
        <translation>Antenne/Sensor</translation>
    </message>
    <message>
        <source>No Antenna/Sensor</source>
        <translation>Keine Antenne/kein Sensor</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Kabel</translation>
    </message>
    <message>
        <source>No Cable</source>
        <translation>Kein Kabel</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Service Table</source>
        <translation>Dienstetabelle</translation>
    </message>
    <message>
        <source>No Service Table</source>
        <translation>Keine Dienstetabelle</translation>
    </message>
    <message>
        <source>Cell Name Table</source>
        <translation>Zellnamentabelle</translation>
    </message>
    <message>
        <source>No Cell Name Table</source>
        <translation>Keine Zellnamentabelle</translation>
    </message>
</context>
<context>
    <name>zev::Connection</name>
    <message>
        <source>Unable to open COM port.</source>
        <translation>Die COM-Schnittstelle kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The specified COM port does not support 230400 baud.</source>
        <translation>Die angegebene COM-Schnittstelle unterstützt keine 230400 Baud.</translation>
    </message>
    <message>
        <source>Unable to find any valid COM port.</source>
        <translation>Es wurde keine gültige COM-Schnittstelle gefunden.</translation>
    </message>
    <message>
        <source>Unable to connect to device.</source>
        <translation>Keine Verbindung zum Gerät möglich.</translation>
    </message>
    <message>
        <source>No service table is available on ZEV.
Please use a different mode.</source>
        <translation>Auf dem ZEV ist keine Dienstetabelle vorhanden.
Bitte verwenden Sie einen anderen Modus.</translation>
    </message>
    <message>
        <source>This software can only connect to a device with
firmware version 1.4.0 or higher.</source>
        <translation>Diese Software kann nur eine Verbindung zu einem Gerät
mit Firmware-Version 1.4.0 oder höher herstellen.</translation>
    </message>
    <message>
        <source>Remote mode was deactivated manually on the device.
The current connection will be terminated.</source>
        <translation>Die Fernsteuerung wurde am Gerät manuell deaktiviert.
Die aktuelle Verbindung wird beendet.</translation>
    </message>
</context>
<context>
    <name>zev::ControlBars</name>
    <message>
        <source>Auto Hide</source>
        <translation>Automatisch ausblenden</translation>
    </message>
    <message>
        <source>Pin the %1 bar</source>
        <translation>Die Leiste %1 anheften</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Close the %1 bar</source>
        <translation>Die Leiste %1 schließen</translation>
    </message>
</context>
<context>
    <name>zev::CsvImportWizard</name>
    <message>
        <source>Import From CSV File</source>
        <translation>Import aus CSV-Datei</translation>
    </message>
    <message>
        <source>CSV File Selection</source>
        <translation>Auswahl der CSV-Datei</translation>
    </message>
    <message>
        <source>Select the CSV file(s) to import from.</source>
        <translation>Wählen Sie die CSV-Datei(en) für den Import.</translation>
    </message>
    <message>
        <source>&amp;File Name(s):</source>
        <translation>&amp;Dateiname(n):</translation>
    </message>
    <message>
        <source>CSV Import Format</source>
        <translation>CSV-Importformat</translation>
    </message>
    <message>
        <source>Select the data format of the import file.</source>
        <translation>Wählen Sie das Datenformat der Importdatei.</translation>
    </message>
    <message>
        <source>Import In Progress</source>
        <translation>Import läuft</translation>
    </message>
    <message>
        <source>The selected files are now being imported.</source>
        <translation>Die ausgewählten Dateien werden jetzt importiert.</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Import läuft...</translation>
    </message>
    <message>
        <source>Current file:</source>
        <translation>Aktuelle Datei:</translation>
    </message>
    <message>
        <source>Import Complete</source>
        <translation>Import abgeschlossen</translation>
    </message>
    <message>
        <source>Datasets imported: %1</source>
        <translation>Importierte Datensätze: %1</translation>
    </message>
</context>
<context>
    <name>zev::DatasetReadout</name>
    <message>
        <source>Are you sure you want to delete the selected datasets?    </source>
        <translation>Möchten Sie die ausgewählten Datensätze wirklich löschen?    </translation>
    </message>
    <message>
        <source>There are no datasets stored on the device.</source>
        <translation>Auf dem Gerät sind keine Datensätze gespeichert.</translation>
    </message>
</context>
<context>
    <name>zev::DatasetSelectionPage</name>
    <message>
        <source>Datasets</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alle auswählen</translation>
    </message>
    <message>
        <source>All &amp;Selected</source>
        <translation>Alle a&amp;usgewählt</translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation>Auswahl &amp;umkehren</translation>
    </message>
</context>
<context>
    <name>zev::DeleteDatasetsWizard</name>
    <message>
        <source>Delete Datasets</source>
        <translation>Datensätze löschen</translation>
    </message>
</context>
<context>
    <name>zev::DeletionConfirmPage</name>
    <message>
        <source>Confirm Deletion</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Please confirm to delete the selected datasets.</source>
        <translation>Bitte bestätigen Sie das Löschen der ausgewählten Datensätze.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Datasets to delete: %1</source>
        <translation>Zu löschende Datensätze: %1</translation>
    </message>
</context>
<context>
    <name>zev::DeletionSelectionPage</name>
    <message>
        <source>Dataset Selection</source>
        <translation>Auswahl der Datensätze</translation>
    </message>
    <message>
        <source>Select the datasets you want to delete.</source>
        <translation>Wählen Sie die Datensätze, die Sie löschen möchten.</translation>
    </message>
    <message>
        <source>Datasets</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alle auswählen</translation>
    </message>
    <message>
        <source>All &amp;Selected</source>
        <translation>Alle a&amp;usgewählt</translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation>Auswahl &amp;umkehren</translation>
    </message>
</context>
<context>
    <name>zev::DeletionTypePage</name>
    <message>
        <source>Deletion Type Selection</source>
        <translation>Auswahl der Löschart</translation>
    </message>
    <message>
        <source>Select if you want to remove specific datasets or all at once.</source>
        <translation>Wählen Sie, ob Sie bestimmte Datensätze oder alle auf einmal entfernen möchten.</translation>
    </message>
    <message>
        <source>&amp;Selected Datasets</source>
        <translation>&amp;Ausgewählte Datensätze</translation>
    </message>
    <message>
        <source>&amp;Complete Database</source>
        <translation>&amp;Vollständige Datenbank</translation>
    </message>
</context>
<context>
    <name>zev::DeviceSelectionPage</name>
    <message>
        <source>&amp;Device:</source>
        <translation>&amp;Gerät:</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
</context>
<context>
    <name>zev::DiagnosticsDialog</name>
    <message>
        <source>Device Diagnostics</source>
        <translation>Gerätediagnose</translation>
    </message>
    <message>
        <source>&amp;Device Diagnostics:</source>
        <translation>&amp;Gerätediagnose:</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Sch&amp;ließen</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>zev::DiagnosticsTarget</name>
    <message>
        <source>Unable to parse diagnostics data.</source>
        <translation>Die Diagnosedaten können nicht ausgewertet werden.</translation>
    </message>
</context>
<context>
    <name>zev::DocumentSelectionDialog</name>
    <message>
        <source>Document Selection</source>
        <translation>Auswahl des Dokuments</translation>
    </message>
    <message>
        <source>&amp;Configuration File</source>
        <translation>&amp;Konfigurationsdatei</translation>
    </message>
    <message>
        <source>&amp;Library File</source>
        <translation>&amp;Bibliotheksdatei</translation>
    </message>
    <message>
        <source>&amp;Configuration</source>
        <translation>&amp;Konfiguration</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Bibliothek</translation>
    </message>
</context>
<context>
    <name>zev::EditPasswordDialog</name>
    <message>
        <source>Edit Password</source>
        <translation>Passwort bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>&amp;Confirm password:</source>
        <translation>Passwort &amp;bestätigen:</translation>
    </message>
    <message>
        <source>The password is valid only for the current mode.
Leave both fields blank to remove an existing password.</source>
        <translation>Das Passwort gilt nur für die aktuelle Betriebsart.
Lassen Sie beide Felder leer, um ein bestehendes Passwort zu entfernen.</translation>
    </message>
    <message>
        <source>Type the password again under &quot;Confirm password&quot; to enable OK.</source>
        <translation>Geben Sie das Passwort unter „Passwort bestätigen“ erneut ein, um OK freizugeben.</translation>
    </message>
    <message>
        <source>The two passwords differ: OK is enabled when both fields are equal.</source>
        <translation>Die beiden Passwörter unterscheiden sich: OK wird freigegeben, wenn beide Felder gleich sind.</translation>
    </message>
    <message>
        <source>Both fields must hold the same password.</source>
        <translation>Beide Felder müssen dasselbe Passwort enthalten.</translation>
    </message>
</context>
<context>
    <name>zev::EnterPasswordDialog</name>
    <message>
        <source>Enter Password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
</context>
<context>
    <name>zev::EntryDialog</name>
    <message>
        <source>Edit Calibration Point</source>
        <translation>Kalibrierpunkt bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Frequency:</source>
        <translation>&amp;Frequenz:</translation>
    </message>
    <message>
        <source>Electric Antenna Factor</source>
        <translation>Elektrischer Antennenfaktor</translation>
    </message>
    <message>
        <source>Gain (Ref. To Isotropic)</source>
        <translation>Gewinn (bez. auf isotrop)</translation>
    </message>
    <message>
        <source>&amp;Input type:</source>
        <translation>&amp;Eingabeart:</translation>
    </message>
    <message>
        <source>A&amp;ttenuation factor:</source>
        <translation>&amp;Dämpfungsfaktor:</translation>
    </message>
    <message>
        <source>Edit Field</source>
        <translation>Feld bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>&amp;Wert:</translation>
    </message>
    <message>
        <source>&amp;Steepness:</source>
        <translation>&amp;Steilheit:</translation>
    </message>
    <message>
        <source>Edit Service</source>
        <translation>Dienst bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Lower frequency:</source>
        <translation>&amp;Untere Frequenz:</translation>
    </message>
    <message>
        <source>&amp;Upper frequency:</source>
        <translation>&amp;Obere Frequenz:</translation>
    </message>
    <message>
        <source>&amp;Service name:</source>
        <translation>&amp;Dienstname:</translation>
    </message>
    <message>
        <source>Cha&amp;nnel:</source>
        <translation>&amp;Kanal:</translation>
    </message>
    <message>
        <source>^ Assi&amp;gn</source>
        <translation>^ &amp;Zuweisen</translation>
    </message>
    <message>
        <source>Edit Cell</source>
        <translation>Zelle bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Scrambling code:</source>
        <translation>&amp;Scrambling-Code:</translation>
    </message>
    <message>
        <source>Cell &amp;name:</source>
        <translation>Zell&amp;name:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Sch&amp;ließen</translation>
    </message>
    <message>
        <source>Co&amp;nversion factor:</source>
        <translation>&amp;Umrechnungsfaktor:</translation>
    </message>
    <message>
        <source>Gai&amp;n (ref. to isotropic):</source>
        <translation>&amp;Gewinn (bez. auf isotrop):</translation>
    </message>
    <message>
        <source>Electric a&amp;ntenna factor:</source>
        <translation>Elektrischer &amp;Antennenfaktor:</translation>
    </message>
</context>
<context>
    <name>zev::ExportDatasetsWizard</name>
    <message>
        <source>Export Datasets</source>
        <translation>Datensätze exportieren</translation>
    </message>
    <message>
        <source>Device Selection</source>
        <translation>Auswahl des Geräts</translation>
    </message>
    <message>
        <source>Select the device whose datasets you want to export.</source>
        <translation>Wählen Sie das Gerät, dessen Datensätze Sie exportieren möchten.</translation>
    </message>
    <message>
        <source>Export Single Datasets Or Complete Database</source>
        <translation>Einzelne Datensätze oder vollständige Datenbank exportieren</translation>
    </message>
    <message>
        <source>Select if you want to export single datasets or the complete database.</source>
        <translation>Wählen Sie, ob Sie einzelne Datensätze oder die vollständige Datenbank exportieren möchten.</translation>
    </message>
    <message>
        <source>Dataset Selection</source>
        <translation>Auswahl der Datensätze</translation>
    </message>
    <message>
        <source>Select the datasets you want to export.</source>
        <translation>Wählen Sie die Datensätze, die Sie exportieren möchten.</translation>
    </message>
    <message>
        <source>Select how the data should be formatted in the export file.</source>
        <translation>Wählen Sie, wie die Daten in der Exportdatei formatiert werden sollen.</translation>
    </message>
    <message>
        <source>CSV Export Format</source>
        <translation>CSV-Exportformat</translation>
    </message>
    <message>
        <source>Excel Export Format</source>
        <translation>Excel-Exportformat</translation>
    </message>
    <message>
        <source>Export File Selection</source>
        <translation>Auswahl der Exportdatei</translation>
    </message>
    <message>
        <source>Select the name for the export file.</source>
        <translation>Wählen Sie den Namen der Exportdatei.</translation>
    </message>
    <message>
        <source>&amp;File Name:</source>
        <translation>&amp;Dateiname:</translation>
    </message>
    <message>
        <source>Export In Progress</source>
        <translation>Export läuft</translation>
    </message>
    <message>
        <source>The selected datasets are now being exported.</source>
        <translation>Die ausgewählten Datensätze werden jetzt exportiert.</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Export läuft...</translation>
    </message>
    <message>
        <source>Current dataset:</source>
        <translation>Aktueller Datensatz:</translation>
    </message>
    <message>
        <source>Export Complete</source>
        <translation>Export abgeschlossen</translation>
    </message>
</context>
<context>
    <name>zev::FileSelectionPage</name>
    <message>
        <source>B&amp;rowse...</source>
        <translation>Durch&amp;suchen...</translation>
    </message>
</context>
<context>
    <name>zev::FileTypePage</name>
    <message>
        <source>File Type Selection</source>
        <translation>Auswahl des Dateityps</translation>
    </message>
    <message>
        <source>&amp;Comma Separated Values (CSV/TXT)</source>
        <translation>&amp;Kommagetrennte Werte (CSV/TXT)</translation>
    </message>
    <message>
        <source>Microsoft &amp;Excel (XLSX)</source>
        <translation>Microsoft &amp;Excel (XLSX)</translation>
    </message>
    <message>
        <source>Select the type of file to which you would like to export the datasets.</source>
        <translation>Wählen Sie den Dateityp, in den Sie die Datensätze exportieren möchten.</translation>
    </message>
</context>
<context>
    <name>zev::FirmwareWizard</name>
    <message>
        <source>Update Firmware</source>
        <translation>Firmware aktualisieren</translation>
    </message>
</context>
<context>
    <name>zev::FormatPage</name>
    <message>
        <source>&amp;Column separator:</source>
        <translation>&amp;Spaltentrennzeichen:</translation>
    </message>
    <message>
        <source>Column separator</source>
        <translation>Spaltentrennzeichen</translation>
    </message>
    <message>
        <source>Decimal &amp;point:</source>
        <translation>&amp;Dezimalzeichen:</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Dezimalzeichen</translation>
    </message>
    <message>
        <source>&amp;Date/Time format:</source>
        <translation>D&amp;atums-/Zeitformat:</translation>
    </message>
    <message>
        <source>Date/Time format</source>
        <translation>Datums-/Zeitformat</translation>
    </message>
    <message>
        <source>&amp;Output format:</source>
        <translation>&amp;Ausgabeformat:</translation>
    </message>
    <message>
        <source>Output format</source>
        <translation>Ausgabeformat</translation>
    </message>
</context>
<context>
    <name>zev::GeneralBar</name>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Save Description</source>
        <translation>Beschreibung speichern</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
</context>
<context>
    <name>zev::HelpManual</name>
    <message>
        <source>Unable to start the help for this program.</source>
        <translation>Die Hilfe dieses Programms kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The user manual could not be shown in a web browser. You can open it yourself: %1</source>
        <translation>Das Benutzerhandbuch konnte nicht in einem Webbrowser angezeigt werden. Sie können es selbst öffnen: %1</translation>
    </message>
</context>
<context>
    <name>zev::HistoryChart</name>
    <message>
        <source>Time [%1]</source>
        <translation>Zeit [%1]</translation>
    </message>
</context>
<context>
    <name>zev::ImportDatabaseWizard</name>
    <message>
        <source>Import From ZIP File</source>
        <translation>Import aus ZIP-Datei</translation>
    </message>
    <message>
        <source>Import From Database</source>
        <translation>Import aus Datenbank</translation>
    </message>
    <message>
        <source>ZIP File Selection</source>
        <translation>Auswahl der ZIP-Datei</translation>
    </message>
    <message>
        <source>Select the ZIP file to import from.</source>
        <translation>Wählen Sie die ZIP-Datei für den Import.</translation>
    </message>
    <message>
        <source>&amp;File Name:</source>
        <translation>&amp;Dateiname:</translation>
    </message>
    <message>
        <source>Database File Selection</source>
        <translation>Auswahl der Datenbankdatei</translation>
    </message>
    <message>
        <source>Select the database file to import from.</source>
        <translation>Wählen Sie die Datenbankdatei für den Import.</translation>
    </message>
    <message>
        <source>Device Selection</source>
        <translation>Auswahl des Geräts</translation>
    </message>
    <message>
        <source>Select the device whose datasets you want to import.</source>
        <translation>Wählen Sie das Gerät, dessen Datensätze Sie importieren möchten.</translation>
    </message>
    <message>
        <source>Import Single Datasets Or Complete Database</source>
        <translation>Einzelne Datensätze oder vollständige Datenbank importieren</translation>
    </message>
    <message>
        <source>Select if you want to import single datasets or the complete database.</source>
        <translation>Wählen Sie, ob Sie einzelne Datensätze oder die vollständige Datenbank importieren möchten.</translation>
    </message>
    <message>
        <source>Dataset Selection</source>
        <translation>Auswahl der Datensätze</translation>
    </message>
    <message>
        <source>Select the datasets you want to import.</source>
        <translation>Wählen Sie die Datensätze, die Sie importieren möchten.</translation>
    </message>
    <message>
        <source>Confirm Import</source>
        <translation>Import bestätigen</translation>
    </message>
    <message>
        <source>Please confirm to import the selected datasets.</source>
        <translation>Bitte bestätigen Sie den Import der ausgewählten Datensätze.</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Datasets to import: %1</source>
        <translation>Zu importierende Datensätze: %1</translation>
    </message>
    <message>
        <source>Import In Progress</source>
        <translation>Import läuft</translation>
    </message>
    <message>
        <source>The selected datasets are now being imported.</source>
        <translation>Die ausgewählten Datensätze werden jetzt importiert.</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Import läuft...</translation>
    </message>
    <message>
        <source>Current dataset:</source>
        <translation>Aktueller Datensatz:</translation>
    </message>
    <message>
        <source>Import Complete</source>
        <translation>Import abgeschlossen</translation>
    </message>
    <message>
        <source>Datasets imported: %1</source>
        <translation>Importierte Datensätze: %1</translation>
    </message>
</context>
<context>
    <name>zev::ImportDialog</name>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Column se&amp;parator:</source>
        <translation>&amp;Spaltentrennzeichen:</translation>
    </message>
    <message>
        <source>&amp;Start with row index:</source>
        <translation>&amp;Beginnen mit Zeilenindex:</translation>
    </message>
    <message>
        <source>&amp;End with row index:</source>
        <translation>&amp;Enden mit Zeilenindex:</translation>
    </message>
    <message>
        <source>Column with %1:</source>
        <translation>Spalte mit %1:</translation>
    </message>
</context>
<context>
    <name>zev::ModeOptionsBar</name>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Mode Options</source>
        <translation>Modusoptionen</translation>
    </message>
</context>
<context>
    <name>zev::MrSearchDialog</name>
    <message>
        <source>MR Search</source>
        <translation>MR-Suche</translation>
    </message>
    <message>
        <source>Searching for best measurement range...</source>
        <translation>Suche nach dem besten Messbereich...</translation>
    </message>
    <message>
        <source>Please wait.</source>
        <translation>Bitte warten.</translation>
    </message>
</context>
<context>
    <name>zev::PeakTablePage</name>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Pegel</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Dienst</translation>
    </message>
    <message>
        <source>Peak Table</source>
        <translation>Spitzenwerttabelle</translation>
    </message>
</context>
<context>
    <name>zev::PeakTableSection</name>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Pegel</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Dienst</translation>
    </message>
</context>
<context>
    <name>zev::Report</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Peak Table</source>
        <translation>Spitzenwerttabelle</translation>
    </message>
    <message>
        <source>ZEV-PC Remote &amp; Data Analysis</source>
        <translation>ZEV-PC Fernsteuerung &amp; Datenanalyse</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Standard: %1</source>
        <translation>Standard: %1</translation>
    </message>
    <message>
        <source>Safety Evaluation</source>
        <translation>Sicherheitsbewertung</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Bar Graph</source>
        <translation>Balkendiagramm</translation>
    </message>
</context>
<context>
    <name>zev::SelectDevicesDialog</name>
    <message>
        <source>Select Devices</source>
        <translation>Geräte auswählen</translation>
    </message>
    <message>
        <source>A&amp;vailable devices:</source>
        <translation>&amp;Verfügbare Geräte:</translation>
    </message>
    <message>
        <source>Available devices</source>
        <translation>Verfügbare Geräte</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alle auswählen</translation>
    </message>
    <message>
        <source>All &amp;Selected</source>
        <translation>Alle a&amp;usgewählt</translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation>Auswahl &amp;umkehren</translation>
    </message>
</context>
<context>
    <name>zev::SetupBar</name>
    <message>
        <source>Setup Name</source>
        <translation>Setup-Name</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Recall</source>
        <translation>Abrufen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>New setup name:</source>
        <translation>Neuer Setup-Name:</translation>
    </message>
    <message>
        <source>Setups</source>
        <translation>Setups</translation>
    </message>
</context>
<context>
    <name>zev::SetupErrorDialog</name>
    <message>
        <source>Setup Error</source>
        <translation>Setup-Fehler</translation>
    </message>
    <message>
        <source>The following components in setup &quot;%1&quot; are missing or have been changed.
To be able to use the setup without problems, please select the following configuration data.</source>
        <translation>Die folgenden Bestandteile des Setups „%1“ fehlen oder wurden geändert.
Damit Sie das Setup ohne Probleme verwenden können, wählen Sie bitte die folgenden Konfigurationsdaten.</translation>
    </message>
    <message>
        <source>Notes:

Ignore -&gt; Transfers the setup to the ZEV regardless of errors.
Store -&gt; Stores the edited configuration data on the PC and in the ZEV basic unit.
Delete -&gt; Deletes the setup because it cannot be repaired.</source>
        <translation>Hinweise:

Ignorieren -&gt; Überträgt das Setup trotz Fehlern zum ZEV.
Speichern -&gt; Speichert die bearbeiteten Konfigurationsdaten auf dem PC und im ZEV-Grundgerät.
Löschen -&gt; Löscht das Setup, weil es nicht repariert werden kann.</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorieren</translation>
    </message>
    <message>
        <source>&amp;Store</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
</context>
<context>
    <name>zev::SpectrumChart</name>
    <message>
        <source>Frequency [MHz]</source>
        <translation>Frequenz [MHz]</translation>
    </message>
</context>
<context>
    <name>zev::StartupDialog</name>
    <message>
        <source>Device &amp;Configuration</source>
        <translation>&amp;Gerätekonfiguration</translation>
    </message>
    <message>
        <source>&amp;Remote &amp;&amp; Data Analysis</source>
        <translation>&amp;Fernsteuerung &amp;&amp; Datenanalyse</translation>
    </message>
</context>
<context>
    <name>zev::StoringBar</name>
    <message>
        <source>Conditional Storing</source>
        <translation>Bedingtes Speichern</translation>
    </message>
    <message>
        <source>Time Controlled Storing</source>
        <translation>Zeitgesteuertes Speichern</translation>
    </message>
    <message>
        <source>First Value Over Threshold</source>
        <translation>Erster Wert über Schwelle</translation>
    </message>
    <message>
        <source>All Values Over Threshold</source>
        <translation>Alle Werte über Schwelle</translation>
    </message>
    <message>
        <source>As Many As Possible</source>
        <translation>So viele wie möglich</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Adjust date/time</source>
        <translation>Datum/Uhrzeit einstellen</translation>
    </message>
    <message>
        <source>Storing Type</source>
        <translation>Speicherart</translation>
    </message>
    <message>
        <source>Conditional Storing Option</source>
        <translation>Option für bedingtes Speichern</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwelle</translation>
    </message>
    <message>
        <source>Max. Number of Records</source>
        <translation>Max. Anzahl Aufzeichnungen</translation>
    </message>
    <message>
        <source>As Often As Possible</source>
        <translation>So oft wie möglich</translation>
    </message>
    <message>
        <source>Time Interval (HH:MM:SS)</source>
        <translation>Zeitintervall (HH:MM:SS)</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>Start Time (HH:MM:SS)</source>
        <translation>Startzeit (HH:MM:SS)</translation>
    </message>
    <message>
        <source>Duration (HH:MM:SS)</source>
        <translation>Dauer (HH:MM:SS)</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Save Single Record</source>
        <translation>Einzelaufzeichnung speichern</translation>
    </message>
    <message>
        <source>Start Now</source>
        <translation>Jetzt starten</translation>
    </message>
    <message>
        <source>Programmed Start</source>
        <translation>Programmierter Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>ZEV</source>
        <translation>ZEV</translation>
    </message>
</context>
<context>
    <name>zev::StoringSession</name>
    <message>
        <source>Unable to start recording because the ZEV is in HOLD mode.</source>
        <translation>Die Aufzeichnung kann nicht gestartet werden, da sich der ZEV im HOLD-Modus befindet.</translation>
    </message>
    <message>
        <source>Unable to start recording because there
is another command sequence in progress.</source>
        <translation>Die Aufzeichnung kann nicht gestartet werden, da
bereits eine andere Befehlsfolge läuft.</translation>
    </message>
</context>
<context>
    <name>zev::SubSpinDelegate</name>
    <message>
        <source>Sub-dataset</source>
        <translation>Unterdatensatz</translation>
    </message>
</context>
<context>
    <name>zev::SurveyFormPage</name>
    <message>
        <source>B&amp;rowse...</source>
        <translation>Durch&amp;suchen...</translation>
    </message>
</context>
<context>
    <name>zev::SurveyReportWizard</name>
    <message>
        <source>Survey Report</source>
        <translation>Messbericht</translation>
    </message>
    <message>
        <source>Survey Datasets</source>
        <translation>Datensätze des Berichts</translation>
    </message>
    <message>
        <source>Select if the report covers single datasets or the complete database.</source>
        <translation>Wählen Sie, ob der Bericht einzelne Datensätze oder die ganze Datenbank umfasst.</translation>
    </message>
    <message>
        <source>Device Selection</source>
        <translation>Auswahl des Geräts</translation>
    </message>
    <message>
        <source>Select the device whose datasets the report covers.</source>
        <translation>Wählen Sie das Gerät, dessen Datensätze der Bericht umfasst.</translation>
    </message>
    <message>
        <source>Dataset Selection</source>
        <translation>Auswahl der Datensätze</translation>
    </message>
    <message>
        <source>Select the datasets the report covers.</source>
        <translation>Wählen Sie die Datensätze, die der Bericht umfasst.</translation>
    </message>
    <message>
        <source>Cover Texts</source>
        <translation>Texte des Deckblatts</translation>
    </message>
    <message>
        <source>Enter the texts of the report&apos;s cover.</source>
        <translation>Geben Sie die Texte des Deckblatts ein.</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Site:</source>
        <translation>&amp;Messort:</translation>
    </message>
    <message>
        <source>&amp;Operator:</source>
        <translation>&amp;Bearbeiter:</translation>
    </message>
    <message>
        <source> months</source>
        <translation> Monate</translation>
    </message>
    <message>
        <source>&amp;Calibration valid for:</source>
        <translation>&amp;Kalibrierung gültig für:</translation>
    </message>
    <message>
        <source>Output Files</source>
        <translation>Ausgabedateien</translation>
    </message>
    <message>
        <source>Enter the files to write; leave a field empty to skip that form.</source>
        <translation>Geben Sie die zu schreibenden Dateien ein; lassen Sie ein Feld leer, um diese Form auszulassen.</translation>
    </message>
    <message>
        <source>&amp;PDF file:</source>
        <translation>&amp;PDF-Datei:</translation>
    </message>
    <message>
        <source>&amp;HTML file:</source>
        <translation>&amp;HTML-Datei:</translation>
    </message>
    <message>
        <source>CSV file of the &amp;summary:</source>
        <translation>CSV-Datei der Zusa&amp;mmenfassung:</translation>
    </message>
    <message>
        <source>Please enter at least one output file.</source>
        <translation>Bitte geben Sie mindestens eine Ausgabedatei ein.</translation>
    </message>
    <message>
        <source>Report In Progress</source>
        <translation>Bericht wird erstellt</translation>
    </message>
    <message>
        <source>The survey report is now being written.</source>
        <translation>Der Messbericht wird jetzt geschrieben.</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Schreiben...</translation>
    </message>
    <message>
        <source>Current dataset:</source>
        <translation>Aktueller Datensatz:</translation>
    </message>
    <message>
        <source>Report Complete</source>
        <translation>Bericht abgeschlossen</translation>
    </message>
    <message>
        <source>The survey report has been written.</source>
        <translation>Der Messbericht wurde geschrieben.</translation>
    </message>
    <message>
        <source>Report identifier: %1</source>
        <translation>Berichtskennung: %1</translation>
    </message>
    <message>
        <source>PDF File</source>
        <translation>PDF-Datei</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>HTML File</source>
        <translation>HTML-Datei</translation>
    </message>
    <message>
        <source>HTML Files (*.html *.htm)</source>
        <translation>HTML-Dateien (*.html *.htm)</translation>
    </message>
    <message>
        <source>CSV File of the Summary</source>
        <translation>CSV-Datei der Zusammenfassung</translation>
    </message>
    <message>
        <source>Comma Separated Value Files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
</context>
<context>
    <name>zev::TransferTypePage</name>
    <message>
        <source>&amp;Selected Datasets</source>
        <translation>&amp;Ausgewählte Datensätze</translation>
    </message>
    <message>
        <source>&amp;Complete Database</source>
        <translation>&amp;Vollständige Datenbank</translation>
    </message>
</context>
<context>
    <name>zev::UmtsCodeDialog</name>
    <message>
        <source>Select Menu</source>
        <translation>Menü wählen</translation>
    </message>
    <message>
        <source>A&amp;vailable scrambling codes:</source>
        <translation>&amp;Verfügbare Scrambling-Codes:</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alle auswählen</translation>
    </message>
    <message>
        <source>All &amp;Selected</source>
        <translation>Alle a&amp;usgewählt</translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation>Auswahl &amp;umkehren</translation>
    </message>
</context>
<context>
    <name>zev::ValueEditDialog</name>
    <message>
        <source>GHz</source>
        <translation>GHz</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>kHz</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Allowed: %1</source>
        <translation>Zulässig: %1</translation>
    </message>
</context>
<context>
    <name>zev::ZipExportWizard</name>
    <message>
        <source>Export To ZIP File</source>
        <translation>Export in ZIP-Datei</translation>
    </message>
    <message>
        <source>Export Single Datasets Or Complete Database</source>
        <translation>Einzelne Datensätze oder vollständige Datenbank exportieren</translation>
    </message>
    <message>
        <source>Select if you want to export single datasets or the complete database.</source>
        <translation>Wählen Sie, ob Sie einzelne Datensätze oder die vollständige Datenbank exportieren möchten.</translation>
    </message>
    <message>
        <source>Device Selection</source>
        <translation>Auswahl des Geräts</translation>
    </message>
    <message>
        <source>Select the device whose datasets you want to export.</source>
        <translation>Wählen Sie das Gerät, dessen Datensätze Sie exportieren möchten.</translation>
    </message>
    <message>
        <source>Dataset Selection</source>
        <translation>Auswahl der Datensätze</translation>
    </message>
    <message>
        <source>Select the datasets you want to export.</source>
        <translation>Wählen Sie die Datensätze, die Sie exportieren möchten.</translation>
    </message>
    <message>
        <source>ZIP File Selection</source>
        <translation>Auswahl der ZIP-Datei</translation>
    </message>
    <message>
        <source>Select the ZIP file to export to.</source>
        <translation>Wählen Sie die ZIP-Datei für den Export.</translation>
    </message>
    <message>
        <source>&amp;File Name:</source>
        <translation>&amp;Dateiname:</translation>
    </message>
    <message>
        <source>Confirm Export</source>
        <translation>Export bestätigen</translation>
    </message>
    <message>
        <source>Please confirm to export the selected datasets.</source>
        <translation>Bitte bestätigen Sie den Export der ausgewählten Datensätze.</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>Datasets to export: %1
ZIP file: %2</source>
        <translation>Zu exportierende Datensätze: %1
ZIP-Datei: %2</translation>
    </message>
    <message>
        <source>Export In Progress</source>
        <translation>Export läuft</translation>
    </message>
    <message>
        <source>The selected datasets are now being exported.</source>
        <translation>Die ausgewählten Datensätze werden jetzt exportiert.</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>Export läuft...</translation>
    </message>
    <message>
        <source>Current file:</source>
        <translation>Aktuelle Datei:</translation>
    </message>
    <message>
        <source>Export Complete</source>
        <translation>Export abgeschlossen</translation>
    </message>
</context>
<context>
    <name>zev::configuration</name>
    <message>
        <source>External Power</source>
        <translation>Externe Versorgung</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>ID Number</source>
        <translation>ID-Nummer</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Calibration Date</source>
        <translation>Kalibrierdatum</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Speicher</translation>
    </message>
</context>
</TS>
