<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CoreTexts</name>
    <message>
        <source>File Name: </source>
        <translation>Dateiname: </translation>
    </message>
    <message>
        <source>File Size: </source>
        <translation>Dateigröße: </translation>
    </message>
    <message>
        <source>Width: </source>
        <translation>Breite: </translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Frames :</source>
        <translation>Einzelbilder :</translation>
    </message>
    <message>
        <source>Loop Count :</source>
        <translation>Wiederholungen :</translation>
    </message>
    <message>
        <source>Bits per Pixel :</source>
        <translation>Bits pro Pixel :</translation>
    </message>
    <message>
        <source>Color Resolution :</source>
        <translation>Farbauflösung :</translation>
    </message>
    <message>
        <source>Gif Version :</source>
        <translation>GIF-Version :</translation>
    </message>
    <message>
        <source>Reduction Bits :</source>
        <translation>Reduktionsbits :</translation>
    </message>
    <message>
        <source>Transparency :</source>
        <translation>Transparenz :</translation>
    </message>
    <message>
        <source>Compression :</source>
        <translation>Kompression :</translation>
    </message>
    <message>
        <source>Color Reduction :</source>
        <translation>Farbreduktion :</translation>
    </message>
    <message>
        <source>Background Color :</source>
        <translation>Hintergrundfarbe :</translation>
    </message>
    <message>
        <source>Dither Mode :</source>
        <translation>Dithering :</translation>
    </message>
    <message>
        <source>Comp. Quality : </source>
        <translation>Kompr.-Qualität : </translation>
    </message>
    <message>
        <source>Gray Scale :</source>
        <translation>Graustufen :</translation>
    </message>
    <message>
        <source>Performance :</source>
        <translation>Optimierung :</translation>
    </message>
    <message>
        <source>Pixel Format :</source>
        <translation>Pixelformat :</translation>
    </message>
    <message>
        <source>Progressive Disp. :</source>
        <translation>Progressive Anz. :</translation>
    </message>
    <message>
        <source>Progressive Enc. :</source>
        <translation>Progressive Kod. :</translation>
    </message>
    <message>
        <source>Scale :</source>
        <translation>Skalierung :</translation>
    </message>
    <message>
        <source>Smoothing :</source>
        <translation>Glättung :</translation>
    </message>
    <message>
        <source>Bit Depth :</source>
        <translation>Bittiefe :</translation>
    </message>
    <message>
        <source>Color Type :</source>
        <translation>Farbtyp :</translation>
    </message>
    <message>
        <source>Interlace :</source>
        <translation>Zeilensprung :</translation>
    </message>
    <message>
        <source>Gamma :</source>
        <translation>Gamma :</translation>
    </message>
    <message>
        <source>ICC Profile :</source>
        <translation>ICC-Profil :</translation>
    </message>
    <message>
        <source>All Gifs in 1 SWF</source>
        <translation>Alle GIFs in 1 SWF</translation>
    </message>
    <message>
        <source>1 SWF For each Gif</source>
        <translation>1 SWF je GIF</translation>
    </message>
    <message>
        <source>SWF Image Library</source>
        <translation>SWF-Bildbibliothek</translation>
    </message>
    <message>
        <source>Please add Images.</source>
        <translation>Bitte fügen Sie Bilder hinzu.</translation>
    </message>
    <message>
        <source>Please specify an Output name</source>
        <translation>Bitte geben Sie einen Ausgabenamen an</translation>
    </message>
    <message>
        <source>Please specify a Frame Rate</source>
        <translation>Bitte geben Sie eine Bildrate an</translation>
    </message>
    <message>
        <source>Please specify an Image Delay</source>
        <translation>Bitte geben Sie eine Bilddauer an</translation>
    </message>
    <message>
        <source>Please specify a shorter Link and Target</source>
        <translation>Bitte geben Sie einen kürzeren Link und ein kürzeres Ziel an</translation>
    </message>
    <message>
        <source>Idle.</source>
        <translation>Bereit.</translation>
    </message>
    <message>
        <source>Automation on progress.</source>
        <translation>Automatische Konvertierung läuft.</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>GIF Image (%1)</source>
        <translation>GIF-Bild (%1)</translation>
    </message>
    <message>
        <source>JPEG Image (%1)</source>
        <translation>JPEG-Bild (%1)</translation>
    </message>
    <message>
        <source>PNG Image (%1)</source>
        <translation>PNG-Bild (%1)</translation>
    </message>
    <message>
        <source>WebP Image (%1)</source>
        <translation>WebP-Bild (%1)</translation>
    </message>
    <message>
        <source>All Image Formats (%1 %2 %3 %4)</source>
        <translation>Alle Bildformate (%1 %2 %3 %4)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>ProgramInfo</name>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Freie Software unter der MIT-Lizenz.</translation>
    </message>
</context>
<context>
    <name>ProjectFileNames</name>
    <message>
        <source>Swf Image Storage XML (*.imx)|*.imx|Extended Markup Language (*.xml)|*.xml|All Files (*.*)|*.*</source>
        <translation>Brindlecast-Projekt (*.imx)|*.imx|XML-Datei (*.xml)|*.xml|Alle Dateien (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>TipList</name>
    <message>
        <source>Tip not found (%1)</source>
        <translation>Tipp nicht gefunden (%1)</translation>
    </message>
    <message>
        <source>Tip File Not Found :</source>
        <translation>Tippdatei nicht gefunden :</translation>
    </message>
</context>
<context>
    <name>brindlecast::app::AboutBox</name>
    <message>
        <source>Brindlecast.</source>
        <translation>Brindlecast.</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Uses </source>
        <translation>Verwendet </translation>
    </message>
</context>
<context>
    <name>brindlecast::app::ColourSwatch</name>
    <message>
        <source>Double-click, or press Space, to choose the movie&apos;s background colour</source>
        <translation>Doppelklicken oder Leertaste drücken, um die Hintergrundfarbe des Films zu wählen</translation>
    </message>
</context>
<context>
    <name>brindlecast::app::FileOpenPathEdit</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>brindlecast::app::FilePathEdit</name>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
</context>
<context>
    <name>brindlecast::app::FlashPlayerWidget</name>
    <message>
        <source>frame %1: %2</source>
        <translation>Bild %1: %2</translation>
    </message>
</context>
<context>
    <name>brindlecast::app::FolderBrowser</name>
    <message>
        <source>BrowseDir Dialog</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>The Path :</source>
        <translation>Pfad :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>brindlecast::app::FolderPathEdit</name>
    <message>
        <source>Please Select a Directory</source>
        <translation>Bitte wählen Sie einen Ordner</translation>
    </message>
</context>
<context>
    <name>brindlecast::app::FrameSaver</name>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>GIF Image (*.gif)|*.gif</source>
        <translation>GIF-Bild (*.gif)|*.gif</translation>
    </message>
    <message>
        <source>Save All Frames As (name_F1.gif, name_F2.gif, ...)</source>
        <translation>Alle Einzelbilder speichern unter (name_F1.gif, name_F2.gif, ...)</translation>
    </message>
    <message>
        <source>Image saved in </source>
        <translation>Bild gespeichert in </translation>
    </message>
    <message>
        <source> successfully</source>
        <translation> – erfolgreich</translation>
    </message>
    <message>
        <source> successfully saved.<byte value="xd"/>
</source>
        <translation> erfolgreich gespeichert.<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>brindlecast::app::FrameSplitRun</name>
    <message>
        <source>: out of memory</source>
        <translation>: zu wenig Arbeitsspeicher</translation>
    </message>
</context>
<context>
    <name>brindlecast::app::FrameTileGrid</name>
    <message>
        <source>Frame No : %1</source>
        <translation>Einzelbild Nr. : %1</translation>
    </message>
</context>
<context>
    <name>brindlecast::app::ImageListPanel</name>
    <message>
        <source>&amp;View Image</source>
        <translation>Bild &amp;ansehen</translation>
    </message>
    <message>
        <source>&amp;Add Image</source>
        <translation>Bild &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove Image</source>
        <translation>Bild &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Duplicate Image</source>
        <translation>Bild &amp;duplizieren</translation>
    </message>
    <message>
        <source>You can add only gif, jpg, png or webp formatted images!<byte value="xd"/>
File : </source>
        <translation>Sie können nur Bilder im Format GIF, JPG, PNG oder WebP hinzufügen!<byte value="xd"/>
Datei : </translation>
    </message>
    <message>
        <source>Are You Sure To Remove the Selected Files ?</source>
        <translation>Möchten Sie die ausgewählten Dateien wirklich entfernen?</translation>
    </message>
    <message>
        <source>Please select Images to be removed.</source>
        <translation>Bitte wählen Sie die Bilder aus, die entfernt werden sollen.</translation>
    </message>
    <message>
        <source>Add Image(s)</source>
        <translation>Bilder hinzufügen</translation>
    </message>
</context>
<context>
    <name>brindlecast::app::MainWindow</name>
    <message>
        <source>Idle.</source>
        <translation>Bereit.</translation>
    </message>
    <message>
        <source>Did you know</source>
        <translation>Schon gewusst?</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Project Options</source>
        <translation>Projektoptionen</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Image Info</source>
        <translation>Bildinfo</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Output Logs</source>
        <translation>Ausgabeprotokoll</translation>
    </message>
    <message>
        <source>A conversion is running. Wait for it to end, or cancel it in the progress window, before closing.</source>
        <translation>Eine Konvertierung läuft. Warten Sie vor dem Schließen auf ihr Ende, oder brechen Sie sie im Fortschrittsfenster ab.</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>Save &amp;Log</source>
        <translation>&amp;Protokoll speichern</translation>
    </message>
    <message>
        <source>&amp;Clear Log</source>
        <translation>Protokoll &amp;leeren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Add Image(s)</source>
        <translation>Bilder &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove Image(s)</source>
        <translation>Bilder &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Duplicate Image</source>
        <translation>Bild &amp;duplizieren</translation>
    </message>
    <message>
        <source>Se&amp;lect All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation>Auswahl &amp;umkehren</translation>
    </message>
    <message>
        <source>&amp;Split Animated Gif</source>
        <translation>Animiertes GIF &amp;zerlegen</translation>
    </message>
    <message>
        <source>&amp;Start Conversion</source>
        <translation>Konvertierung &amp;starten</translation>
    </message>
    <message>
        <source>S&amp;pawn Session</source>
        <translation>Neue &amp;Sitzung</translation>
    </message>
    <message>
        <source>Play in &amp;Browser</source>
        <translation>Im &amp;Browser abspielen</translation>
    </message>
    <message>
        <source>P&amp;review</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>&amp;Images</source>
        <translation>&amp;Bilder</translation>
    </message>
    <message>
        <source>Project &amp;Options</source>
        <translation>Projekt&amp;optionen</translation>
    </message>
    <message>
        <source>Output &amp;Logs</source>
        <translation>Ausgabe&amp;protokoll</translation>
    </message>
    <message>
        <source>Reset &amp;Panel Layout</source>
        <translation>&amp;Fensteraufteilung zurücksetzen</translation>
    </message>
    <message>
        <source>Reset &amp;Menu Layout</source>
        <translation>&amp;Menüaufteilung zurücksetzen</translation>
    </message>
    <message>
        <source>Reset &amp;All Items</source>
        <translation>&amp;Alles zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Tip of the Day</source>
        <translation>&amp;Tipp des Tages</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Web Page</source>
        <translation>&amp;Webseite</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>  New </source>
        <translation> Neu </translation>
    </message>
    <message>
        <source> Open </source>
        <translation> Öffnen </translation>
    </message>
    <message>
        <source> Save </source>
        <translation> Speichern </translation>
    </message>
    <message>
        <source>  Add </source>
        <translation> Hinzufügen </translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>  Run </source>
        <translation> Starten </translation>
    </message>
    <message>
        <source> Help </source>
        <translation> Hilfe </translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Ausführen</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>The conversion stopped: </source>
        <translation>Die Konvertierung wurde beendet: </translation>
    </message>
    <message>
        <source>The help page is not installed:<byte value="xd"/>
</source>
        <translation>Die Hilfeseite ist nicht installiert:<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>brindlecast::app::OutputLogPanel</name>
    <message>
        <source>&amp;View Output / Info</source>
        <translation>Ausgabe / Info &amp;ansehen</translation>
    </message>
    <message>
        <source>View Output on &amp;Default Viewer</source>
        <translation>Ausgabe im &amp;Standardprogramm ansehen</translation>
    </message>
    <message>
        <source>&amp;Clear Log</source>
        <translation>Protokoll &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;Save Log</source>
        <translation>Protokoll &amp;speichern</translation>
    </message>
    <message>
        <source>No program on this computer opens Flash movies (.swf files):<byte value="xd"/>
</source>
        <translation>Kein Programm auf diesem Computer öffnet Flash-Filme (.swf-Dateien):<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Choose &quot;View Output / Info&quot; or double-click the line to play it in the Output panel.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Wählen Sie „Ausgabe / Info ansehen“ oder doppelklicken Sie auf die Zeile, um den Film im Fenster „Ausgabe“ abzuspielen.</translation>
    </message>
    <message>
        <source>Do you really want to clear the log ?</source>
        <translation>Möchten Sie das Protokoll wirklich leeren?</translation>
    </message>
    <message>
        <source>Save Log</source>
        <translation>Protokoll speichern</translation>
    </message>
    <message>
        <source>Log Files (*.log)|*.log</source>
        <translation>Protokolldateien (*.log)|*.log</translation>
    </message>
    <message>
        <source>Play in &amp;Browser</source>
        <translation>Im &amp;Browser abspielen</translation>
    </message>
</context>
<context>
    <name>brindlecast::app::PlayInBrowser</name>
    <message>
        <source>The web player (Ruffle) is not installed, so no browser can play<byte value="xd"/>
</source>
        <translation>Der Web-Player (Ruffle) ist nicht installiert, daher kann kein Browser diesen Film abspielen:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Install the package %1, or put Ruffle&apos;s files in a &quot;ruffle&quot; folder beside the movie.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Installieren Sie das Paket %1 oder legen Sie die Dateien von Ruffle in einen Ordner &quot;ruffle&quot; neben dem Film.</translation>
    </message>
    <message>
        <source>No local port is free to serve the movie to a browser:<byte value="xd"/>
</source>
        <translation>Kein lokaler Port ist frei, um den Film einem Browser zu liefern:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>No web browser could be opened at<byte value="xd"/>
</source>
        <translation>Kein Webbrowser konnte geöffnet werden für<byte value="xd"/>
</translation>
    </message>
</context>
<context>
    <name>brindlecast::app::ProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Verarbeitung läuft ...</translation>
    </message>
    <message>
        <source>Are You Sure to Cancel the operation</source>
        <translation>Möchten Sie den Vorgang wirklich abbrechen?</translation>
    </message>
</context>
<context>
    <name>brindlecast::app::ProjectDocument</name>
    <message>
        <source>Do you want to save the changes you have made?</source>
        <translation>Möchten Sie Ihre Änderungen speichern?</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Project File Not Found : </source>
        <translation>Projektdatei nicht gefunden : </translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Projekt speichern unter</translation>
    </message>
</context>
<context>
    <name>brindlecast::app::ProjectOptionsPanel</name>
    <message>
        <source>Flash Movie Files (*.swf) | *.swf</source>
        <translation>Flash-Filme (*.swf) | *.swf</translation>
    </message>
    <message>
        <source>Save Movie As</source>
        <translation>Film speichern unter</translation>
    </message>
    <message>
        <source>Each GIF frame shows what a web browser shows: drawn at its place over the earlier frames, for its own delay</source>
        <translation>Jedes GIF-Einzelbild zeigt, was ein Webbrowser zeigt: an seiner Stelle über die früheren Einzelbilder gezeichnet, für seine eigene Dauer</translation>
    </message>
    <message>
        <source>The movie&apos;s frame rate rises until every animation&apos;s delay is a whole number of frames, so animations last as long as in a browser; photos and still pictures keep their time</source>
        <translation>Die Bildrate des Films steigt, bis jede Dauer der Animationen eine ganze Zahl von Bildern ist, sodass Animationen so lange laufen wie im Browser; Fotos und Standbilder behalten ihre Zeit</translation>
    </message>
    <message>
        <source>GIF animation as in a browser</source>
        <translation>GIF-Animation wie im Browser</translation>
    </message>
    <message>
        <source>exact timing</source>
        <translation>genaue Zeitsteuerung</translation>
    </message>
    <message>
        <source>Lossy WebP pictures are stored in the movie as JPEGs of this quality (1 to 100)</source>
        <translation>Verlustbehaftete WebP-Bilder werden im Film als JPEGs dieser Qualität gespeichert (1 bis 100)</translation>
    </message>
    <message>
        <source>Lossy WebP pictures keep their decoded pixels exactly, in a larger movie</source>
        <translation>Verlustbehaftete WebP-Bilder behalten ihre dekodierten Pixel genau, in einem größeren Film</translation>
    </message>
    <message>
        <source>Store lossy pictures lossless</source>
        <translation>Verlustbehaftete Bilder verlustfrei speichern</translation>
    </message>
    <message>
        <source>Frame Options :</source>
        <translation>Bildoptionen :</translation>
    </message>
    <message>
        <source>Frame Per Sec.</source>
        <translation>Bilder pro Sek.</translation>
    </message>
    <message>
        <source>Frame Count Between Images :</source>
        <translation>Filmbilder je Bild :</translation>
    </message>
    <message>
        <source>Http Link :</source>
        <translation>HTTP-Link :</translation>
    </message>
    <message>
        <source>Location :</source>
        <translation>Zielfenster :</translation>
    </message>
    <message>
        <source>Action Type :</source>
        <translation>Aktionstyp :</translation>
    </message>
    <message>
        <source>Output :</source>
        <translation>Ausgabe :</translation>
    </message>
    <message>
        <source>Background Color :</source>
        <translation>Hintergrundfarbe :</translation>
    </message>
    <message>
        <source>Lossy Pictures (WebP) :</source>
        <translation>Verlustbehaftete Bilder (WebP) :</translation>
    </message>
    <message>
        <source>JPEG Quality :</source>
        <translation>JPEG-Qualität :</translation>
    </message>
    <message>
        <source>: browse</source>
        <translation>: durchsuchen</translation>
    </message>
</context>
<context>
    <name>brindlecast::app::RecentProjectsMenu</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
</context>
<context>
    <name>brindlecast::app::SplitterWindow</name>
    <message>
        <source>Split Animated Gif</source>
        <translation>Animiertes GIF zerlegen</translation>
    </message>
    <message>
        <source>Animated Gif Frames</source>
        <translation>Einzelbilder des animierten GIFs</translation>
    </message>
    <message>
        <source>Gif Selection</source>
        <translation>GIF-Auswahl</translation>
    </message>
    <message>
        <source>Gif Files (*.gif) | *.gif</source>
        <translation>GIF-Dateien (*.gif) | *.gif</translation>
    </message>
    <message>
        <source>Source &amp;File :</source>
        <translation>&amp;Quelldatei :</translation>
    </message>
    <message>
        <source>Source File</source>
        <translation>Quelldatei</translation>
    </message>
    <message>
        <source>Source File: browse</source>
        <translation>Quelldatei: durchsuchen</translation>
    </message>
    <message>
        <source>&amp;Split All</source>
        <translation>&amp;Alle zerlegen</translation>
    </message>
    <message>
        <source>&amp;Add Images to project after saving</source>
        <translation>Bilder nach dem Speichern zum Projekt &amp;hinzufügen</translation>
    </message>
    <message>
        <source>S&amp;how message after an image is saved</source>
        <translation>&amp;Meldung nach jedem gespeicherten Bild zeigen</translation>
    </message>
    <message>
        <source>Auto &amp;Name Images being saved.</source>
        <translation>Gespeicherte Bilder automatisch &amp;benennen.</translation>
    </message>
</context>
<context>
    <name>brindlecast::app::TipOfTheDay</name>
    <message>
        <source>Did you know ... </source>
        <translation>Schon gewusst ... </translation>
    </message>
    <message>
        <source>Next Tip</source>
        <translation>Nächster Tipp</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Show Tips on Startup</source>
        <translation>Tipps beim Start zeigen</translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation>Tipp des Tages</translation>
    </message>
</context>
<context>
    <name>brindlecast::app::WebPageOptions</name>
    <message>
        <source>Web Page :</source>
        <translation>Webseite :</translation>
    </message>
    <message>
        <source>Write a web page that plays the movie</source>
        <translation>Eine Webseite schreiben, die den Film abspielt</translation>
    </message>
    <message>
        <source>Beside each movie NAME.swf, NAME.html plays it in a web browser with Ruffle, at the movie&apos;s own size</source>
        <translation>Neben jedem Film NAME.swf spielt NAME.html ihn in einem Webbrowser mit Ruffle ab, in der Größe des Films</translation>
    </message>
    <message>
        <source>ruffle/ beside the page</source>
        <translation>ruffle/ neben der Seite</translation>
    </message>
    <message>
        <source>Where the page loads Ruffle from: empty for a &quot;ruffle&quot; folder beside the page (filled from the installed player), or the address of a site&apos;s own or a public copy</source>
        <translation>Woher die Seite Ruffle lädt: leer für einen Ordner &quot;ruffle&quot; neben der Seite (aus dem installierten Player gefüllt), oder die Adresse der eigenen Kopie einer Website oder einer öffentlichen</translation>
    </message>
    <message>
        <source>The web player is not installed: install the package %1, or give the address of a copy of Ruffle.</source>
        <translation>Der Web-Player ist nicht installiert: Installieren Sie das Paket %1 oder geben Sie die Adresse einer Kopie von Ruffle an.</translation>
    </message>
    <message>
        <source>Player :</source>
        <translation>Player :</translation>
    </message>
</context>
<context>
    <name>brindlecast::app::WindowLayout</name>
    <message>
        <source>Do you really want to reset the panel layout ? <byte value="xd"/>
(The Program must Be Restarted after this operation.)</source>
        <translation>Möchten Sie die Fensteraufteilung wirklich zurücksetzen? <byte value="xd"/>
(Das Programm muss danach neu gestartet werden.)</translation>
    </message>
    <message>
        <source>Do you really want to reset the menu layout ? <byte value="xd"/>
(The Program must Be Restarted after this operation.</source>
        <translation>Möchten Sie die Menüaufteilung wirklich zurücksetzen? <byte value="xd"/>
(Das Programm muss danach neu gestartet werden.)</translation>
    </message>
    <message>
        <source>Do you really want to reset the program ? <byte value="xd"/>
(The Program must Be Restarted after this operation.</source>
        <translation>Möchten Sie das Programm wirklich zurücksetzen? <byte value="xd"/>
(Das Programm muss danach neu gestartet werden.)</translation>
    </message>
</context>
</TS>
