<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ControlPanel</name>
    <message>
        <source>Control Panel</source>
        <translation>Bedienfeld</translation>
    </message>
    <message>
        <source>Control panel</source>
        <translation>Bedienfeld</translation>
    </message>
    <message>
        <source>The memo to send and the controls of sending and of the lamp</source>
        <translation>Das Textfeld zum Senden und die Bedienelemente für das Senden und die Lampe</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Textfeld</translation>
    </message>
    <message>
        <source>The text the lamp sends. Tab types a tab; Ctrl+Tab moves on to the buttons</source>
        <translation>Der Text, den die Lampe sendet. Tab fügt einen Tabulator ein; Strg+Tab wechselt zu den Schaltflächen</translation>
    </message>
    <message>
        <source>Start sending</source>
        <translation>Senden starten</translation>
    </message>
    <message>
        <source>Sends the memo on the lamp from its beginning (Ctrl+Return)</source>
        <translation>Sendet das Textfeld von Anfang an mit der Lampe (Strg+Eingabe)</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop sending</source>
        <translation>Senden stoppen</translation>
    </message>
    <message>
        <source>Stops the lamp and shows the memo&apos;s text again (Escape)</source>
        <translation>Hält die Lampe an und zeigt den Text des Textfelds wieder (Esc)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Delete text</source>
        <translation>Text löschen</translation>
    </message>
    <message>
        <source>Empties the memo; Ctrl+Z brings the text back</source>
        <translation>Leert das Textfeld; Strg+Z holt den Text zurück</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Lamp size</source>
        <translation>Lampengröße</translation>
    </message>
    <message>
        <source>How large the lamp&apos;s circle is, or the whole lamp window as the lamp</source>
        <translation>Wie groß der Kreis der Lampe ist, oder das ganze Lampenfenster als Lampe</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Micro</source>
        <translation>Mikro</translation>
    </message>
    <message>
        <source>Lights the lamp as a circle 10 pixels across</source>
        <translation>Lässt die Lampe als Kreis von 10 Pixeln Durchmesser leuchten</translation>
    </message>
    <message>
        <source>Small 1</source>
        <translation>Klein 1</translation>
    </message>
    <message>
        <source>Lights the lamp as a circle 32 pixels across</source>
        <translation>Lässt die Lampe als Kreis von 32 Pixeln Durchmesser leuchten</translation>
    </message>
    <message>
        <source>smal 1</source>
        <translation>Klein 1</translation>
    </message>
    <message>
        <source>Small 2</source>
        <translation>Klein 2</translation>
    </message>
    <message>
        <source>Lights the lamp as a circle 100 pixels across</source>
        <translation>Lässt die Lampe als Kreis von 100 Pixeln Durchmesser leuchten</translation>
    </message>
    <message>
        <source>Smal 2</source>
        <translation>Klein 2</translation>
    </message>
    <message>
        <source>Medium 1</source>
        <translation>Mittel 1</translation>
    </message>
    <message>
        <source>Lights the lamp as a circle 250 pixels across</source>
        <translation>Lässt die Lampe als Kreis von 250 Pixeln Durchmesser leuchten</translation>
    </message>
    <message>
        <source>Medium1</source>
        <translation>Mittel1</translation>
    </message>
    <message>
        <source>Medium 2</source>
        <translation>Mittel 2</translation>
    </message>
    <message>
        <source>Lights the lamp as a circle 500 pixels across</source>
        <translation>Lässt die Lampe als Kreis von 500 Pixeln Durchmesser leuchten</translation>
    </message>
    <message>
        <source>Medium2</source>
        <translation>Mittel2</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Lights the lamp as a circle 1000 pixels across</source>
        <translation>Lässt die Lampe als Kreis von 1000 Pixeln Durchmesser leuchten</translation>
    </message>
    <message>
        <source>Extra large</source>
        <translation>Extra groß</translation>
    </message>
    <message>
        <source>Lights the lamp as a circle 2000 pixels across</source>
        <translation>Lässt die Lampe als Kreis von 2000 Pixeln Durchmesser leuchten</translation>
    </message>
    <message>
        <source>XL</source>
        <translation>XL</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>The whole client area of the lamp window is the lamp</source>
        <translation>Die ganze Fläche des Lampenfensters ist die Lampe</translation>
    </message>
    <message>
        <source>Lamp colour</source>
        <translation>Lampenfarbe</translation>
    </message>
    <message>
        <source>The colour the lamp lights in</source>
        <translation>Die Farbe, in der die Lampe leuchtet</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>The lamp lights white</source>
        <translation>Die Lampe leuchtet weiß</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>The lamp lights yellow</source>
        <translation>Die Lampe leuchtet gelb</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>The lamp lights red</source>
        <translation>Die Lampe leuchtet rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>The lamp lights green</source>
        <translation>Die Lampe leuchtet grün</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>How the memo is sent: loop, backdrop, feedback, speed and spacing</source>
        <translation>Wie das Textfeld gesendet wird: Schleife, Hintergrund, Anzeige, Tempo und Abstand</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Schleife</translation>
    </message>
    <message>
        <source>Sends the memo again from its beginning after its last character</source>
        <translation>Sendet das Textfeld nach seinem letzten Zeichen wieder von Anfang an</translation>
    </message>
    <message>
        <source>Black backdrop</source>
        <translation>Schwarzer Hintergrund</translation>
    </message>
    <message>
        <source>Draws the lamp on black instead of navy</source>
        <translation>Zeichnet die Lampe auf Schwarz statt auf Marineblau</translation>
    </message>
    <message>
        <source>Black </source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Shows each character on the lamp window as it is sent</source>
        <translation>Zeigt jedes Zeichen im Lampenfenster, während es gesendet wird</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Each Speed step lasts 20 milliseconds when ticked, 10 when not</source>
        <translation>Jede Tempo-Stufe dauert 20 Millisekunden, wenn angekreuzt, sonst 10</translation>
    </message>
    <message>
        <source>Long is four short</source>
        <translation>Lang ist viermal kurz</translation>
    </message>
    <message>
        <source>A long flash lasts four short ones instead of three</source>
        <translation>Ein langer Lichtblitz dauert vier kurze statt drei</translation>
    </message>
    <message>
        <source>Long = 4 x short</source>
        <translation>Lang = 4 x kurz</translation>
    </message>
    <message>
        <source>Lamp speed</source>
        <translation>Lampentempo</translation>
    </message>
    <message>
        <source>The length of a short flash in Speed steps: a larger number sends slower</source>
        <translation>Die Länge eines kurzen Lichtblitzes in Tempo-Stufen: eine größere Zahl sendet langsamer</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Caption of the lamp speed field</source>
        <translation>Beschriftung des Felds für das Lampentempo</translation>
    </message>
    <message>
        <source>Speed </source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Character space</source>
        <translation>Zeichenpause</translation>
    </message>
    <message>
        <source>The gap between characters, in short flashes: a larger number leaves longer pauses</source>
        <translation>Die Zeichenpause in kurzen Lichtblitzen: eine größere Zahl lässt längere Pausen</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Caption of the character space field</source>
        <translation>Beschriftung des Felds für die Zeichenpause</translation>
    </message>
    <message>
        <source>Space </source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Click sound</source>
        <translation>Klickton</translation>
    </message>
    <message>
        <source>Plays a click each time the lamp lights</source>
        <translation>Spielt bei jedem Aufleuchten der Lampe einen Klick</translation>
    </message>
    <message>
        <source>Control panel menu</source>
        <translation>Menü des Bedienfelds</translation>
    </message>
    <message>
        <source>The File, Random, Training and Help menus</source>
        <translation>Die Menüs Datei, Zufall, Training und Hilfe</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>The transceiver and Check copy</source>
        <translation>Der Transceiver und Mitschrift prüfen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>Fills the memo with a drill</source>
        <translation>Füllt das Textfeld mit einer Übung</translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation>&amp;Zufall</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Training</translation>
    </message>
    <message>
        <source>Lessons, instant copy, progress, speed and the lamp&apos;s full screen</source>
        <translation>Lektionen, Sofort-Mitschrift, Fortschritt, Tempo und das Vollbild der Lampe</translation>
    </message>
    <message>
        <source>&amp;Training</source>
        <translation>&amp;Training</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Getting started, the code chart and the supported characters</source>
        <translation>Erste Schritte, die Codetabelle und die unterstützten Zeichen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Transceiver</source>
        <translation>&amp;Transceiver</translation>
    </message>
    <message>
        <source>&amp;Check copy</source>
        <translation>&amp;Mitschrift prüfen</translation>
    </message>
    <message>
        <source>&amp;Next lesson</source>
        <translation>&amp;Nächste Lektion</translation>
    </message>
    <message>
        <source>Stop, show the lesson&apos;s new character, fill the memo with the lesson&apos;s groups hidden, and start</source>
        <translation>Stoppen, das neue Zeichen der Lektion zeigen, das Textfeld verdeckt mit den Gruppen der Lektion füllen und starten</translation>
    </message>
    <message>
        <source>&amp;Instant copy…</source>
        <translation>&amp;Sofort-Mitschrift…</translation>
    </message>
    <message>
        <source>The lamp flashes the lesson&apos;s characters one at a time; type each as soon as you read it</source>
        <translation>Die Lampe blinkt die Zeichen der Lektion einzeln; tippen Sie jedes, sobald Sie es gelesen haben</translation>
    </message>
    <message>
        <source>Sending prac&amp;tice…</source>
        <translation>&amp;Gebeübung…</translation>
    </message>
    <message>
        <source>Key the lamp yourself with the space bar or the mouse: your keying read back, your speed and your timing</source>
        <translation>Geben Sie selbst mit der Leertaste oder der Maus auf der Lampe: Ihre Gebeweise zurückgelesen, Ihr Tempo und Ihr Timing</translation>
    </message>
    <message>
        <source>&amp;Progress…</source>
        <translation>&amp;Fortschritt…</translation>
    </message>
    <message>
        <source>Your kept results: accuracy and speed per day, accuracy per character, what each was copied as, and the lessons passed</source>
        <translation>Ihre behaltenen Ergebnisse: Genauigkeit und Tempo pro Tag, Genauigkeit pro Zeichen, als was jedes mitgeschrieben wurde, und die bestandenen Lektionen</translation>
    </message>
    <message>
        <source>&amp;Speed in words per minute…</source>
        <translation>&amp;Tempo in Wörtern pro Minute…</translation>
    </message>
    <message>
        <source>Standard &amp;rhythm</source>
        <translation>Standard&amp;rhythmus</translation>
    </message>
    <message>
        <source>Every gap inside a character lasts one dot, as learners who train by ear expect</source>
        <translation>Jede Pause im Zeichen dauert einen Punkt, wie es Lernende erwarten, die nach Gehör üben</translation>
    </message>
    <message>
        <source>T&amp;one while lit</source>
        <translation>T&amp;on beim Leuchten</translation>
    </message>
    <message>
        <source>A tone sounds exactly while the lamp is lit, for learning by ear as well as by eye</source>
        <translation>Ein Ton erklingt genau, solange die Lampe leuchtet, zum Lernen mit Ohr und Auge</translation>
    </message>
    <message>
        <source>Tone pit&amp;ch…</source>
        <translation>Ton&amp;höhe…</translation>
    </message>
    <message>
        <source>Char &amp;A-Z</source>
        <translation>Zeichen &amp;A-Z</translation>
    </message>
    <message>
        <source>Char A-&amp;Å</source>
        <translation>Zeichen A-&amp;Å</translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation>&amp;Ziffern</translation>
    </message>
    <message>
        <source>&amp;Mix of all</source>
        <translation>&amp;Gemischt</translation>
    </message>
    <message>
        <source>Mix of all + &amp;æøå</source>
        <translation>Gemischt + &amp;æøå</translation>
    </message>
    <message>
        <source>Char A-Z + N&amp;umbers</source>
        <translation>Zeichen A-Z + Z&amp;iffern</translation>
    </message>
    <message>
        <source>&amp;Custom drill...</source>
        <translation>&amp;Eigene Übung...</translation>
    </message>
    <message>
        <source>&amp;Hide text while sending</source>
        <translation>Text beim Senden &amp;ausblenden</translation>
    </message>
    <message>
        <source>Feedback &amp;after the character</source>
        <translation>Anzeige nach dem &amp;Zeichen</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>&amp;Limit large flashes to 3 per second</source>
        <translation>Große Lichtblitze auf 3 pro Sekunde &amp;begrenzen</translation>
    </message>
    <message>
        <source>&amp;Remember settings</source>
        <translation>&amp;Einstellungen merken</translation>
    </message>
    <message>
        <source>&amp;Getting started</source>
        <translation>&amp;Erste Schritte</translation>
    </message>
    <message>
        <source>&amp;Code chart</source>
        <translation>&amp;Codetabelle</translation>
    </message>
    <message>
        <source>&amp;Supported characters</source>
        <translation>&amp;Unterstützte Zeichen</translation>
    </message>
</context>
<context>
    <name>LampWindow</name>
    <message>
        <source>Lamp window</source>
        <translation>Lampenfenster</translation>
    </message>
    <message>
        <source>The lamp, on navy or black</source>
        <translation>Die Lampe, auf Marineblau oder Schwarz</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lampe</translation>
    </message>
    <message>
        <source>The signal lamp: it lights for each short and long flash of the text being sent</source>
        <translation>Die Signallampe: Sie leuchtet bei jedem kurzen und langen Lichtblitz des gesendeten Texts</translation>
    </message>
    <message>
        <source>The character the lamp is sending</source>
        <translation>Das Zeichen, das die Lampe sendet</translation>
    </message>
    <message>
        <source>Lamp window menu</source>
        <translation>Menü des Lampenfensters</translation>
    </message>
    <message>
        <source>The Tools and Help menus</source>
        <translation>Die Menüs Extras und Hilfe</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>The control panel and full screen</source>
        <translation>Das Bedienfeld und das Vollbild</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Getting started, the code chart, the supported characters and the about box</source>
        <translation>Erste Schritte, die Codetabelle, die unterstützten Zeichen und das Info-Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Control panel</source>
        <translation>&amp;Bedienfeld</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>&amp;Getting started</source>
        <translation>&amp;Erste Schritte</translation>
    </message>
    <message>
        <source>&amp;Code chart</source>
        <translation>&amp;Codetabelle</translation>
    </message>
    <message>
        <source>&amp;Supported characters</source>
        <translation>&amp;Unterstützte Zeichen</translation>
    </message>
    <message>
        <source>&amp;about Blinkora</source>
        <translation>Ü&amp;ber Blinkora</translation>
    </message>
</context>
<context>
    <name>TransceiverWindow</name>
    <message>
        <source>Transceiver control</source>
        <translation>Transceiver-Steuerung</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Reads a text file into the memo and keeps sending as it grows</source>
        <translation>Liest eine Textdatei ins Textfeld und sendet weiter, während sie wächst</translation>
    </message>
    <message>
        <source>Read from file</source>
        <translation>Aus Datei lesen</translation>
    </message>
    <message>
        <source>Caption of the input file field</source>
        <translation>Beschriftung des Felds für die Eingabedatei</translation>
    </message>
    <message>
        <source>read from file :</source>
        <translation>aus Datei lesen :</translation>
    </message>
    <message>
        <source>Input file</source>
        <translation>Eingabedatei</translation>
    </message>
    <message>
        <source>The path of the text file read into the memo</source>
        <translation>Der Pfad der Textdatei, die ins Textfeld gelesen wird</translation>
    </message>
    <message>
        <source>Read file</source>
        <translation>Datei lesen</translation>
    </message>
    <message>
        <source>Reads the input file into the memo once</source>
        <translation>Liest die Eingabedatei einmal ins Textfeld</translation>
    </message>
    <message>
        <source>read</source>
        <translation>lesen</translation>
    </message>
    <message>
        <source>Start receiving</source>
        <translation>Empfang starten</translation>
    </message>
    <message>
        <source>Reads the input file every Probe seconds and sends what is added</source>
        <translation>Liest die Eingabedatei alle „Abfrage“ Sekunden und sendet, was hinzukommt</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop receiving</source>
        <translation>Empfang stoppen</translation>
    </message>
    <message>
        <source>Stops reading the input file</source>
        <translation>Hört auf, die Eingabedatei zu lesen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Receiver status</source>
        <translation>Empfangsstatus</translation>
    </message>
    <message>
        <source>Waiting, or Running while the file is read</source>
        <translation>Wartet, oder Läuft, solange die Datei gelesen wird</translation>
    </message>
    <message>
        <source>Probe (sec)</source>
        <translation>Abfrage (s)</translation>
    </message>
    <message>
        <source>Caption of the probe field</source>
        <translation>Beschriftung des Abfragefelds</translation>
    </message>
    <message>
        <source>Probe seconds</source>
        <translation>Abfrage in Sekunden</translation>
    </message>
    <message>
        <source>How many seconds between reads of the input file, 1 to 3600</source>
        <translation>Wie viele Sekunden zwischen zwei Lesevorgängen der Eingabedatei, 1 bis 3600</translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Not in use</source>
        <translation>Nicht in Gebrauch</translation>
    </message>
</context>
<context>
    <name>ui::ControlPanel</name>
    <message>
        <source>Text hidden while sending: press Stop to show it</source>
        <translation>Text beim Senden ausgeblendet: Stopp drücken, um ihn zu zeigen</translation>
    </message>
    <message>
        <source>Covers the memo&apos;s text while it is hidden</source>
        <translation>Verdeckt den Text des Textfelds, solange er ausgeblendet ist</translation>
    </message>
    <message>
        <source>%1 in force (Training &gt; Speed in words per minute); type here to use Speed and Space again</source>
        <translation>%1 gilt (Training &gt; Tempo in Wörtern pro Minute); tippen Sie hier, um wieder Tempo und Abstand zu verwenden</translation>
    </message>
    <message>
        <source>The lesson is hidden: check your copy (Ctrl+K), or press Stop to show it</source>
        <translation>Lektion verdeckt: Mitschrift prüfen (Strg+K) oder Stopp drücken, um sie zu zeigen</translation>
    </message>
</context>
<context>
    <name>ui::CopyStrip</name>
    <message>
        <source>Copy</source>
        <translation>Mitschrift</translation>
    </message>
    <message>
        <source>What you read from the lamp; Ctrl+Return checks it, Escape goes back</source>
        <translation>Was Sie von der Lampe lesen; Strg+Eingabe prüft es, Esc geht zurück</translation>
    </message>
    <message>
        <source>The last check&apos;s accuracy</source>
        <translation>Die Genauigkeit der letzten Prüfung</translation>
    </message>
    <message>
        <source>Your copy. Ctrl+Return checks it; Escape goes back to the lamp.</source>
        <translation>Ihre Mitschrift. Strg+Eingabe prüft sie; Esc geht zurück zur Lampe.</translation>
    </message>
    <message>
        <source>How to check the copy</source>
        <translation>Wie die Mitschrift geprüft wird</translation>
    </message>
</context>
<context>
    <name>ui::KeepOnTopBox</name>
    <message>
        <source>Keep on &amp;top</source>
        <translation>Immer im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>Keep on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Keeps this window above the program&apos;s other windows</source>
        <translation>Hält dieses Fenster über den anderen Fenstern des Programms</translation>
    </message>
</context>
<context>
    <name>ui::LampWindow</name>
    <message>
        <source>Supported characters :<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
1 2 3 4 5 6 7 8 9 0 <byte value="xd"/>
 +  (end of transmission)<byte value="xd"/>
= (break)   ,  . ? $ ( ) : - _ @ / &quot; &apos; </source>
        <translation>Unterstützte Zeichen :<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
1 2 3 4 5 6 7 8 9 0 <byte value="xd"/>
 +  (Ende der Übertragung)<byte value="xd"/>
= (Trennung)   ,  . ? $ ( ) : - _ @ / &quot; &apos; </translation>
    </message>
    <message>
        <source>New to Morse? Press F1 for Getting started, or open Tools &gt; Control panel.</source>
        <translation>Neu beim Morsen? Drücken Sie F1 für „Erste Schritte“, oder öffnen Sie Extras &gt; Bedienfeld.</translation>
    </message>
    <message>
        <source>Blinkora V 2.3 - a signal lamp Morse trainer by the Blinkora developers</source>
        <translation>Blinkora V 2.3 - ein Morsetrainer mit Signallampe von den Blinkora-Entwicklern</translation>
    </message>
    <message>
        <source>How to begin</source>
        <translation>Wie Sie beginnen</translation>
    </message>
</context>
<context>
    <name>ui::LessonFlow</name>
    <message>
        <source>&lt;p style=&quot;font-size:20pt&quot;&gt;Lesson %1 brings in&lt;/p&gt;&lt;table style=&quot;font-size:60pt&quot;&gt;%2&lt;/table&gt;</source>
        <translation>&lt;p style=&quot;font-size:20pt&quot;&gt;Lektion %1 bringt neu&lt;/p&gt;&lt;table style=&quot;font-size:60pt&quot;&gt;%2&lt;/table&gt;</translation>
    </message>
    <message>
        <source>The lesson&apos;s new characters and their flashes</source>
        <translation>Die neuen Zeichen der Lektion und ihre Lichtblitze</translation>
    </message>
</context>
<context>
    <name>ui::MemoEdit</name>
    <message>
        <source>A long text is shown read-only: Delete clears it, and a shorter text put into the memo can be edited</source>
        <translation>Ein langer Text wird schreibgeschützt gezeigt: Löschen leert ihn, und ein kürzerer Text im Textfeld lässt sich bearbeiten</translation>
    </message>
    <message>
        <source>The text to paste</source>
        <translation>Der einzufügende Text</translation>
    </message>
</context>
<context>
    <name>ui::Program</name>
    <message>
        <source>Lesson %1: %2</source>
        <translation>Lektion %1: %2</translation>
    </message>
    <message>
        <source>Flashing-light &amp;exchange...</source>
        <translation>&amp;Lichtsignalverkehr...</translation>
    </message>
    <message>
        <source>A dot lit %1 ms, %2 ms between characters, %3 ms around a word space.
%4</source>
        <translation>Ein Punkt leuchtet %1 ms, %2 ms zwischen Zeichen, %3 ms um eine Wortpause.
%4</translation>
    </message>
    <message>
        <source>%1 WPM</source>
        <translation>%1 WpM</translation>
    </message>
    <message>
        <source>%1 WPM, %2 WPM effective</source>
        <translation>%1 WpM, %2 WpM effektiv</translation>
    </message>
    <message>
        <source>Tone pitch</source>
        <translation>Tonhöhe</translation>
    </message>
    <message>
        <source>Pitch of the tone while lit (Hz):</source>
        <translation>Höhe des Tons beim Leuchten (Hz):</translation>
    </message>
</context>
<context>
    <name>ui::RememberedSettings</name>
    <message>
        <source>Speed, Space, the speed in words per minute, Slow, Long, the size and colour, Black, Feedback, the Training menu&apos;s items, the flash limit, the transceiver&apos;s file and probe, and the custom drill with its Koch lesson</source>
        <translation>Tempo, Abstand, das Tempo in Wörtern pro Minute, Langsam, Lang, Größe und Farbe, Schwarz, Anzeige, die Einträge des Menüs Training, die Begrenzung der Lichtblitze, Datei und Abfrage des Transceivers sowie die eigene Übung mit ihrer Koch-Lektion</translation>
    </message>
    <message>
        <source>Keep %1 in %2, and restore them at start-up. Turning this off deletes that file.</source>
        <translation>Speichert %1 in %2 und stellt sie beim Start wieder her. Ausschalten löscht diese Datei.</translation>
    </message>
</context>
<context>
    <name>ui::Settings</name>
    <message>
        <source>The settings file &quot;%1&quot; is %2, too big to be ours: it is set aside as &quot;%3&quot;, and the settings start from their defaults</source>
        <translation>Die Einstellungsdatei „%1“ ist %2 groß, zu groß, um unsere zu sein: Sie wird als „%3“ beiseitegelegt, und die Einstellungen beginnen mit ihren Vorgaben</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is %2, too big to be ours: it is not read; the settings start from their defaults</source>
        <translation>Die Einstellungsdatei „%1“ ist %2 groß, zu groß, um unsere zu sein: Sie wird nicht gelesen; die Einstellungen beginnen mit ihren Vorgaben</translation>
    </message>
    <message>
        <source>Cannot write the settings file &quot;%1&quot;</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht geschrieben werden</translation>
    </message>
</context>
</TS>
