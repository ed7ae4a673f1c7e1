<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CheckView</name>
    <message>
        <source>word break</source>
        <translation>Wortpause</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>gesendet</translation>
    </message>
    <message>
        <source>typed</source>
        <translation>getippt</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Noch nichts mitgeschrieben</translation>
    </message>
    <message>
        <source>Nothing sent yet</source>
        <translation>Noch nichts gesendet</translation>
    </message>
    <message>
        <source>Accuracy %1 %</source>
        <translation>Genauigkeit %1 %</translation>
    </message>
    <message>
        <source>Type what the lamp shows, then Check.</source>
        <translation>Tippen Sie, was die Lampe zeigt, dann „Prüfen“.</translation>
    </message>
    <message>
        <source>Press Start on the control panel, then Check.</source>
        <translation>Drücken Sie „Start“ im Bedienfeld, dann „Prüfen“.</translation>
    </message>
    <message>
        <source>1 error in %1 characters sent, word breaks included</source>
        <translation>1 Fehler in %1 gesendeten Zeichen, Wortpausen mitgezählt</translation>
    </message>
    <message>
        <source>%1 errors in %2 characters sent, word breaks included</source>
        <translation>%1 Fehler in %2 gesendeten Zeichen, Wortpausen mitgezählt</translation>
    </message>
    <message>
        <source>; %1 sent but not yet copied</source>
        <translation>; %1 gesendet, aber noch nicht mitgeschrieben</translation>
    </message>
    <message>
        <source>; only the last %1 checked</source>
        <translation>; nur die letzten %1 geprüft</translation>
    </message>
    <message>
        <source>No mistakes.</source>
        <translation>Keine Fehler.</translation>
    </message>
    <message>
        <source>%1 -&gt; %2</source>
        <translation>%1 -&gt; %2</translation>
    </message>
    <message>
        <source>missed %1</source>
        <translation>%1 fehlt</translation>
    </message>
    <message>
        <source>extra %1</source>
        <translation>%1 zu viel</translation>
    </message>
    <message>
        <source>%1 once</source>
        <translation>%1 einmal</translation>
    </message>
    <message>
        <source>%1 %2 times</source>
        <translation>%1 %2-mal</translation>
    </message>
    <message>
        <source>Most often: %1.</source>
        <translation>Am häufigsten: %1.</translation>
    </message>
    <message>
        <source>&lt;span style=&quot;%1&quot;&gt;right&lt;/span&gt; &amp;nbsp; &lt;span style=&quot;%2&quot;&gt;wrong&lt;/span&gt; &amp;nbsp; &lt;span style=&quot;%3&quot;&gt;missed&lt;/span&gt; &amp;nbsp; &lt;span style=&quot;%4&quot;&gt;extra&lt;/span&gt; &amp;nbsp; &lt;span style=&quot;%5&quot;&gt;not yet copied&lt;/span&gt; &amp;nbsp; ␣ a word break, · nothing</source>
        <translation>&lt;span style=&quot;%1&quot;&gt;richtig&lt;/span&gt; &amp;nbsp; &lt;span style=&quot;%2&quot;&gt;falsch&lt;/span&gt; &amp;nbsp; &lt;span style=&quot;%3&quot;&gt;fehlt&lt;/span&gt; &amp;nbsp; &lt;span style=&quot;%4&quot;&gt;zu viel&lt;/span&gt; &amp;nbsp; &lt;span style=&quot;%5&quot;&gt;noch nicht mitgeschrieben&lt;/span&gt; &amp;nbsp; ␣ eine Wortpause, · nichts</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Trains reading Morse code sent by a signal lamp.</source>
        <translation>Übt das Lesen von Morsezeichen, die eine Signallampe sendet.</translation>
    </message>
    <message>
        <source>Displays this help and exits.</source>
        <translation>Zeigt diese Hilfe an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Displays the version and exits.</source>
        <translation>Zeigt die Version an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>„%1 --help“ zeigt die Optionen.</translation>
    </message>
    <message>
        <source>Opens a classroom with no window: reads &apos;send WPM TEXT&apos;, &apos;results&apos; and &apos;quit&apos; from standard input.</source>
        <translation>Öffnet einen Unterrichtsraum ohne Fenster: liest „send WPM TEXT“, „results“ und „quit“ von der Standardeingabe.</translation>
    </message>
    <message>
        <source>Joins the classroom at the address with no window, copying the lamp by itself.</source>
        <translation>Tritt dem Unterrichtsraum unter der Adresse ohne Fenster bei und liest die Lampe selbst mit.</translation>
    </message>
    <message>
        <source>address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>The room&apos;s code.</source>
        <translation>Der Code des Raums.</translation>
    </message>
    <message>
        <source>code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>The student&apos;s name.</source>
        <translation>Der Name des Schülers.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>The address the classroom listens on (every one unless given).</source>
        <translation>Die Adresse, auf der der Unterrichtsraum lauscht (ohne Angabe alle).</translation>
    </message>
    <message>
        <source>The classroom&apos;s port (one the system chooses unless given).</source>
        <translation>Der Port des Unterrichtsraums (ohne Angabe wählt ihn das System).</translation>
    </message>
    <message>
        <source>port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>How long after the instructor&apos;s lamp each student&apos;s shows it, in milliseconds (250).</source>
        <translation>Wie lange nach der Lampe des Ausbilders die Lampe jedes Schülers es zeigt, in Millisekunden (250).</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>The speed the classroom&apos;s station reads or sends at first (20).</source>
        <translation>Die Geschwindigkeit, mit der die Station des Unterrichtsraums zuerst liest oder sendet (20).</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>A station is an instructor&apos;s or a student&apos;s, not both.</source>
        <translation>Eine Station gehört einem Ausbilder oder einem Schüler, nicht beiden.</translation>
    </message>
    <message>
        <source>A student&apos;s station needs --code and --name.</source>
        <translation>Die Station eines Schülers braucht --code und --name.</translation>
    </message>
    <message>
        <source>The classroom&apos;s port, delay or speed is out of range.</source>
        <translation>Port, Verzögerung oder Geschwindigkeit des Unterrichtsraums liegen außerhalb des Bereichs.</translation>
    </message>
</context>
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
        <translation>Sendet das Textfeld von Anfang an mit der Lampe (Strg+Return)</translation>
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
        <translation>Dunkel</translation>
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
        <translation>Träge</translation>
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
        <translation>Pause</translation>
    </message>
    <message>
        <source>Caption of the character space field</source>
        <translation>Beschriftung des Felds für die Zeichenpause</translation>
    </message>
    <message>
        <source>Space </source>
        <translation>Pause</translation>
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
    <name>engine</name>
    <message>
        <source>Speed %1 is too large: at most %2</source>
        <translation>Tempo %1 ist zu groß: höchstens %2</translation>
    </message>
    <message>
        <source>Speed %1 is too small: at least %2</source>
        <translation>Tempo %1 ist zu klein: mindestens %2</translation>
    </message>
    <message>
        <source>Space %1 is too large for Speed %2: at most %3</source>
        <translation>Pause %1 ist zu groß für Tempo %2: höchstens %3</translation>
    </message>
    <message>
        <source>Space %1 is too small for Speed %2: at least %3</source>
        <translation>Pause %1 ist zu klein für Tempo %2: mindestens %3</translation>
    </message>
    <message>
        <source>Sending character %1 of %2 (%3 %)</source>
        <translation>Senden: Zeichen %1 von %2 (%3 %)</translation>
    </message>
    <message>
        <source>Finished: the whole text was sent; press Stop to send again</source>
        <translation>Fertig: Der Text ist gesendet; zum erneuten Senden Stopp drücken</translation>
    </message>
    <message>
        <source>Halted at a line break (line %1): press Stop, join the lines, then Start</source>
        <translation>Halt am Zeilenumbruch (Zeile %1): Stopp, Zeilen verbinden, dann Start</translation>
    </message>
    <message>
        <source>Halted at a control character (line %1, character %2): press Stop, remove it, then Start</source>
        <translation>Halt am Steuerzeichen (Zeile %1, Zeichen %2): Stopp, es entfernen, dann Start</translation>
    </message>
    <message>
        <source>Halted at &quot;!&quot; (line %1, character %2): press Stop, remove it, then Start</source>
        <translation>Halt bei „!“ (Zeile %1, Zeichen %2): Stopp, es entfernen, dann Start</translation>
    </message>
    <message>
        <source>Halted at a tab (line %1, character %2): press Stop, remove it, then Start</source>
        <translation>Halt am Tabulator (Zeile %1, Zeichen %2): Stopp, ihn entfernen, dann Start</translation>
    </message>
    <message>
        <source>Speed 0: nothing is sent</source>
        <translation>Tempo 0: Es wird nichts gesendet</translation>
    </message>
    <message>
        <source>Space 0: nothing is sent</source>
        <translation>Pause 0: Es wird nichts gesendet</translation>
    </message>
    <message>
        <source>Space below 0: nothing is sent</source>
        <translation>Pause unter 0: Es wird nichts gesendet</translation>
    </message>
    <message>
        <source>no speed: nothing is sent</source>
        <translation>kein Tempo: Es wird nichts gesendet</translation>
    </message>
    <message>
        <source>%1 WPM effective, %2 WPM character (PARIS)</source>
        <translation>%1 WpM effektiv, %2 WpM Zeichentempo (PARIS)</translation>
    </message>
    <message>
        <source>Idle: type or fill the memo, then press Start (Ctrl+Return)</source>
        <translation>Bereit: Textfeld füllen, dann Start drücken (Strg+Return)</translation>
    </message>
    <message>
        <source>%1 WPM</source>
        <translation>%1 WpM</translation>
    </message>
    <message>
        <source>The character speed %1 is not from %2 to %3</source>
        <translation>Das Zeichentempo %1 liegt nicht zwischen %2 und %3</translation>
    </message>
    <message>
        <source>The effective speed %1 is not from %2 to %3</source>
        <translation>Das effektive Tempo %1 liegt nicht zwischen %2 und %3</translation>
    </message>
    <message>
        <source>The effective speed %1 is above the character speed %2</source>
        <translation>Das effektive Tempo %1 liegt über dem Zeichentempo %2</translation>
    </message>
</context>
<context>
    <name>exchange</name>
    <message>
        <source>Cannot read the messages in &quot;%1&quot;. %2</source>
        <translation>Die Nachrichten in „%1“ können nicht gelesen werden. %2</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Das ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>It is larger than %1 KB</source>
        <translation>Die Datei ist größer als %1 KB</translation>
    </message>
    <message>
        <source>word %1</source>
        <translation>Wort %1</translation>
    </message>
    <message>
        <source>identity</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>group %1</source>
        <translation>Gruppe %1</translation>
    </message>
</context>
<context>
    <name>keying</name>
    <message>
        <source>Your dashes are %1 dots; aim for %2.</source>
        <translation>Ihre Striche sind %1 Punkte lang; Ziel: %2.</translation>
    </message>
    <message>
        <source>Your gaps inside a character are %1 dots; aim for %2.</source>
        <translation>Ihre Pausen im Zeichen sind %1 Punkte lang; Ziel: %2.</translation>
    </message>
    <message>
        <source>Your gaps between characters are %1 dots; aim for %2.</source>
        <translation>Ihre Zeichenpausen sind %1 Punkte lang; Ziel: %2.</translation>
    </message>
    <message>
        <source>Your gaps between words are %1 dots; aim for %2.</source>
        <translation>Ihre Wortpausen sind %1 Punkte lang; Ziel: %2.</translation>
    </message>
    <message>
        <source>Your dots are %1 dots long; aim for %2.</source>
        <translation>Ihre Punkte sind %1 Punkte lang; Ziel: %2.</translation>
    </message>
</context>
<context>
    <name>record</name>
    <message>
        <source>it is not an SQLite database</source>
        <translation>es ist keine SQLite-Datenbank</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>es ist beschädigt</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program (record version %1)</source>
        <translation>es wurde von einer neueren Programmversion geschrieben (Protokollversion %1)</translation>
    </message>
    <message>
        <source>it holds tables this program does not know</source>
        <translation>es enthält Tabellen, die dieses Programm nicht kennt</translation>
    </message>
    <message>
        <source>The training record &quot;%1&quot; cannot be used (%2) and could not be renamed: %3</source>
        <translation>Das Trainingsprotokoll „%1“ kann nicht verwendet werden (%2) und konnte nicht umbenannt werden: %3</translation>
    </message>
    <message>
        <source>The training record &quot;%1&quot; could not be used: %2. It was renamed &quot;%3&quot; and a new record begins</source>
        <translation>Das Trainingsprotokoll „%1“ konnte nicht verwendet werden: %2. Es wurde in „%3“ umbenannt, und ein neues Protokoll beginnt</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be written (%2), and the record keeps its journal there while it writes</source>
        <translation>in den Ordner „%1“ kann nicht geschrieben werden (%2), und das Protokoll legt dort beim Schreiben sein Journal ab</translation>
    </message>
    <message>
        <source>The training record &quot;%1&quot; cannot be used: %2</source>
        <translation>Das Trainingsprotokoll „%1“ kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>its record version (%1) is not one this program can read</source>
        <translation>seine Protokollversion (%1) kann dieses Programm nicht lesen</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; cannot be made (%2)</source>
        <translation>der Ordner „%1“ kann nicht angelegt werden (%2)</translation>
    </message>
    <message>
        <source>The training record &quot;%1&quot; could not be written: %2. It is as it was before</source>
        <translation>Das Trainingsprotokoll „%1“ konnte nicht geschrieben werden: %2. Es ist unverändert</translation>
    </message>
    <message>
        <source>The training record &quot;%1&quot; could not be written: %2</source>
        <translation>Das Trainingsprotokoll „%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The training record &quot;%1&quot; was moved or deleted while the program ran; a new record begins there</source>
        <translation>Das Trainingsprotokoll „%1“ wurde verschoben oder gelöscht, während das Programm lief; dort beginnt ein neues Protokoll</translation>
    </message>
</context>
<context>
    <name>toolkit</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>%1 would give the memo %2 characters (a line break is two); it holds at most %3</source>
        <translation>%1 ergäbe im Textfeld %2 Zeichen (ein Zeilenumbruch zählt doppelt); es fasst höchstens %3</translation>
    </message>
</context>
<context>
    <name>toolkit::qt::dialogs</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>The message</source>
        <translation>Die Meldung</translation>
    </message>
    <message>
        <source>What kind of message this is</source>
        <translation>Die Art der Meldung</translation>
    </message>
    <message>
        <source>Answers %1 and closes the box</source>
        <translation>Antwortet „%1“ und schließt das Fenster</translation>
    </message>
</context>
<context>
    <name>trainer</name>
    <message>
        <source>not standard Morse</source>
        <translation>kein Standard-Morse</translation>
    </message>
    <message>
        <source>sent as %1</source>
        <translation>gesendet als %1</translation>
    </message>
    <message>
        <source>space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>line break</source>
        <translation>Zeilenumbruch</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>a pause between words, no flash</source>
        <translation>eine Wortpause, kein Lichtblitz</translation>
    </message>
    <message>
        <source>a capital is sent as its small letter</source>
        <translation>ein Großbuchstabe wird als Kleinbuchstabe gesendet</translation>
    </message>
    <message>
        <source>any other character: one long flash, twice a dash</source>
        <translation>jedes andere Zeichen: ein langer Lichtblitz, zwei Striche lang</translation>
    </message>
    <message>
        <source>sending halts there</source>
        <translation>dort hält das Senden an</translation>
    </message>
    <message>
        <source>The identity&apos;s length is not from 1 to %1</source>
        <translation>Die Länge der Kennung liegt nicht zwischen 1 und %1</translation>
    </message>
    <message>
        <source>The number of groups is not from 1 to %1</source>
        <translation>Die Zahl der Gruppen liegt nicht zwischen 1 und %1</translation>
    </message>
    <message>
        <source>The groups&apos; length is not from 1 to %1</source>
        <translation>Die Länge der Gruppen liegt nicht zwischen 1 und %1</translation>
    </message>
    <message>
        <source>The times each group is sent is not from 1 to %1</source>
        <translation>Wie oft jede Gruppe gesendet wird, liegt nicht zwischen 1 und %1</translation>
    </message>
    <message>
        <source>The points for a letter are not from 1 to %1</source>
        <translation>Die Punkte je Buchstabe liegen nicht zwischen 1 und %1</translation>
    </message>
    <message>
        <source>The number of code groups is not from 1 to %1</source>
        <translation>Die Zahl der Codegruppen liegt nicht zwischen 1 und %1</translation>
    </message>
    <message>
        <source>The times each code group is sent is not from 1 to %1</source>
        <translation>Wie oft jede Codegruppe gesendet wird, liegt nicht zwischen 1 und %1</translation>
    </message>
    <message>
        <source>The points for a code group are not from 1 to %1</source>
        <translation>Die Punkte je Codegruppe liegen nicht zwischen 1 und %1</translation>
    </message>
    <message>
        <source>The pass mark is not from 1 to %1 %</source>
        <translation>Die Bestehensgrenze liegt nicht zwischen 1 und %1 %</translation>
    </message>
    <message>
        <source>The minutes to look up are not from 1 to %1</source>
        <translation>Die Minuten zum Nachschlagen liegen nicht zwischen 1 und %1</translation>
    </message>
    <message>
        <source>The code groups&apos; length is not from 0 (any) to %1</source>
        <translation>Die Länge der Codegruppen liegt nicht zwischen 0 (beliebig) und %1</translation>
    </message>
    <message>
        <source>Line %1: not UTF-8</source>
        <translation>Zeile %1: kein UTF-8</translation>
    </message>
    <message>
        <source>Line %1: not one group and one meaning with a tab between</source>
        <translation>Zeile %1: nicht eine Gruppe und eine Bedeutung mit einem Tabulator dazwischen</translation>
    </message>
    <message>
        <source>Line %1: a group and its meaning must both be given</source>
        <translation>Zeile %1: Gruppe und Bedeutung müssen beide angegeben sein</translation>
    </message>
    <message>
        <source>Line %1: the lamp cannot send the group %2</source>
        <translation>Zeile %1: Die Lampe kann die Gruppe %2 nicht senden</translation>
    </message>
    <message>
        <source>Line %1: %2 is a single-letter signal of the Code</source>
        <translation>Zeile %1: %2 ist ein Einbuchstabensignal des Signalbuchs</translation>
    </message>
    <message>
        <source>Line %1: the group %2 is given twice</source>
        <translation>Zeile %1: Die Gruppe %2 steht zweimal in der Datei</translation>
    </message>
</context>
<context>
    <name>transceiver</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is %2, too big for a memo of at most %3 characters</source>
        <translation>Die Datei „%1“ ist %2 groß, zu groß für ein Textfeld von höchstens %3 Zeichen</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot;</source>
        <translation>Die Datei „%1“</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid probe time: enter whole seconds from 1 to %2</source>
        <translation>„%1“ ist keine gültige Abfragezeit: Geben Sie ganze Sekunden von 1 bis %2 ein</translation>
    </message>
    <message>
        <source>  Waiting</source>
        <translation>  Wartet</translation>
    </message>
    <message>
        <source>  Running</source>
        <translation>  Läuft</translation>
    </message>
</context>
<context>
    <name>ui::AssessmentWindow</name>
    <message>
        <source>Flashing-light assessment</source>
        <translation>Lichtsignaltest</translation>
    </message>
    <message>
        <source>US National Maritime Center</source>
        <translation>US National Maritime Center (NMC)</translation>
    </message>
    <message>
        <source>Maritime academy</source>
        <translation>Seefahrtsschule</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigenes Format</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Testformat</translation>
    </message>
    <message>
        <source>The format of the assessment: its groups, points and pass mark</source>
        <translation>Das Format des Tests: seine Gruppen, Punkte und Bestehensgrenze</translation>
    </message>
    <message>
        <source>&amp;Groups:</source>
        <translation>&amp;Gruppen:</translation>
    </message>
    <message>
        <source>How many groups of letters part 1 sends</source>
        <translation>Wie viele Buchstabengruppen Teil 1 sendet</translation>
    </message>
    <message>
        <source>&amp;Letters in a group:</source>
        <translation>&amp;Buchstaben je Gruppe:</translation>
    </message>
    <message>
        <source>How many letters each group of part 1 has</source>
        <translation>Wie viele Buchstaben jede Gruppe von Teil 1 hat</translation>
    </message>
    <message>
        <source>Times each group is &amp;sent:</source>
        <translation>&amp;Sendungen je Gruppe:</translation>
    </message>
    <message>
        <source>How often each group of part 1 is sent</source>
        <translation>Wie oft jede Gruppe von Teil 1 gesendet wird</translation>
    </message>
    <message>
        <source>&amp;Points for a letter:</source>
        <translation>&amp;Punkte je Buchstabe:</translation>
    </message>
    <message>
        <source>The points each letter written right scores</source>
        <translation>Die Punkte für jeden richtig geschriebenen Buchstaben</translation>
    </message>
    <message>
        <source>C&amp;ode groups:</source>
        <translation>&amp;Codegruppen:</translation>
    </message>
    <message>
        <source>How many code groups part 2 sends</source>
        <translation>Wie viele Codegruppen Teil 2 sendet</translation>
    </message>
    <message>
        <source>Code group le&amp;ngth:</source>
        <translation>&amp;Länge der Codegruppen:</translation>
    </message>
    <message>
        <source>The length of the code groups drawn, where the table holds enough of it; any for all</source>
        <translation>Die Länge der gezogenen Codegruppen, wo die Tabelle genug davon hat; beliebig für alle</translation>
    </message>
    <message>
        <source>Times each code group is s&amp;ent:</source>
        <translation>Se&amp;ndungen je Codegruppe:</translation>
    </message>
    <message>
        <source>How often each code group is sent</source>
        <translation>Wie oft jede Codegruppe gesendet wird</translation>
    </message>
    <message>
        <source>Points for a &amp;meaning:</source>
        <translation>Punkte je Be&amp;deutung:</translation>
    </message>
    <message>
        <source>The points each code group&apos;s meaning written right scores</source>
        <translation>Die Punkte für jede richtig geschriebene Bedeutung einer Codegruppe</translation>
    </message>
    <message>
        <source>P&amp;ass mark:</source>
        <translation>Beste&amp;hensgrenze:</translation>
    </message>
    <message>
        <source>The share of all points that passes</source>
        <translation>Der Anteil aller Punkte, mit dem der Test bestanden ist</translation>
    </message>
    <message>
        <source>Minutes to look &amp;up:</source>
        <translation>&amp;Minuten zum Nachschlagen:</translation>
    </message>
    <message>
        <source>The time after the lamp has ended to look the code groups up</source>
        <translation>Die Zeit nach dem Ende der Lampe, um die Codegruppen nachzuschlagen</translation>
    </message>
    <message>
        <source>Caption of a figure of the format</source>
        <translation>Beschriftung einer Zahl des Formats</translation>
    </message>
    <message>
        <source>any</source>
        <translation>beliebig</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>&amp;Call AA AA AA before DE</source>
        <translation>&amp;Anruf AA AA AA vor DE</translation>
    </message>
    <message>
        <source>Call before DE</source>
        <translation>Anruf vor DE</translation>
    </message>
    <message>
        <source>Each part begins with the general call AA AA AA</source>
        <translation>Jeder Teil beginnt mit dem allgemeinen Anruf AA AA AA</translation>
    </message>
    <message>
        <source>The format&apos;s figures</source>
        <translation>Die Zahlen des Formats</translation>
    </message>
    <message>
        <source>The figures of the format chosen; settable in a custom format</source>
        <translation>Die Zahlen des gewählten Formats; in einem eigenen Format einstellbar</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> WpM</translation>
    </message>
    <message>
        <source>Character speed</source>
        <translation>Zeichentempo</translation>
    </message>
    <message>
        <source>The speed each character is sent at</source>
        <translation>Das Tempo, mit dem jedes Zeichen gesendet wird</translation>
    </message>
    <message>
        <source>Effective speed</source>
        <translation>Effektives Tempo</translation>
    </message>
    <message>
        <source>The speed of the text, the spaces between letters and groups included</source>
        <translation>Das Tempo des Texts, die Pausen zwischen Buchstaben und Gruppen eingerechnet</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation>Sta&amp;rt</translation>
    </message>
    <message>
        <source>Start the assessment</source>
        <translation>Test starten</translation>
    </message>
    <message>
        <source>Draws the groups and sends part 1 on the lamp</source>
        <translation>Zieht die Gruppen und sendet Teil 1 mit der Lampe</translation>
    </message>
    <message>
        <source>What the format gives, or why the assessment cannot start</source>
        <translation>Was das Format ergibt, oder warum der Test nicht beginnen kann</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>Caption of the format box</source>
        <translation>Beschriftung der Formatauswahl</translation>
    </message>
    <message>
        <source>C&amp;haracter speed:</source>
        <translation>&amp;Zeichentempo:</translation>
    </message>
    <message>
        <source>Caption of the character speed</source>
        <translation>Beschriftung des Zeichentempos</translation>
    </message>
    <message>
        <source>Caption of the effective speed</source>
        <translation>Beschriftung des effektiven Tempos</translation>
    </message>
    <message>
        <source>Which part the lamp is sending, and the time</source>
        <translation>Welchen Teil die Lampe sendet, und die Zeit</translation>
    </message>
    <message>
        <source>Part 1: the groups, in order</source>
        <translation>Teil 1: die Gruppen, der Reihe nach</translation>
    </message>
    <message>
        <source>One field for each group the lamp sends in part 1</source>
        <translation>Ein Feld für jede Gruppe, die die Lampe in Teil 1 sendet</translation>
    </message>
    <message>
        <source>Part 2: the code groups and their meanings</source>
        <translation>Teil 2: die Codegruppen und ihre Bedeutungen</translation>
    </message>
    <message>
        <source>One row for each code group: the group as read, then its meaning</source>
        <translation>Eine Zeile für jede Codegruppe: die Gruppe, wie gelesen, dann ihre Bedeutung</translation>
    </message>
    <message>
        <source>dots and dashes, as on paper</source>
        <translation>Punkte und Striche, wie auf Papier</translation>
    </message>
    <message>
        <source>Scratch line</source>
        <translation>Notizzeile</translation>
    </message>
    <message>
        <source>Dots and dashes written while the lamp sends; not scored</source>
        <translation>Punkte und Striche, notiert, während die Lampe sendet; wird nicht bewertet</translation>
    </message>
    <message>
        <source>Table of signals</source>
        <translation>Tabelle der Signale</translation>
    </message>
    <message>
        <source>Opens the table of signals, to look the code groups up</source>
        <translation>Öffnet die Tabelle der Signale, um die Codegruppen nachzuschlagen</translation>
    </message>
    <message>
        <source>Hand in</source>
        <translation>Abgeben</translation>
    </message>
    <message>
        <source>Ends the look-up and shows the result sheet</source>
        <translation>Beendet das Nachschlagen und zeigt den Ergebnisbogen</translation>
    </message>
    <message>
        <source>Ends the assessment; nothing of it is kept</source>
        <translation>Beendet den Test; nichts davon wird behalten</translation>
    </message>
    <message>
        <source>Caption of the scratch line</source>
        <translation>Beschriftung der Notizzeile</translation>
    </message>
    <message>
        <source>Both parts&apos; points, the total and whether it passes</source>
        <translation>Die Punkte beider Teile, die Summe und ob sie zum Bestehen reicht</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Teil</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Geschrieben</translation>
    </message>
    <message>
        <source>Meaning written</source>
        <translation>Geschriebene Bedeutung</translation>
    </message>
    <message>
        <source>The Code&apos;s meaning</source>
        <translation>Bedeutung laut Signalbuch</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Marked</source>
        <translation>Bewertet</translation>
    </message>
    <message>
        <source>Result sheet</source>
        <translation>Ergebnisbogen</translation>
    </message>
    <message>
        <source>Every group sent beside what was written, with its points and how it was marked</source>
        <translation>Jede gesendete Gruppe neben dem Geschriebenen, mit ihren Punkten und wie sie bewertet wurde</translation>
    </message>
    <message>
        <source>New assessment</source>
        <translation>Weiterer Test</translation>
    </message>
    <message>
        <source>Back to choosing a format and a speed</source>
        <translation>Zurück zur Wahl von Format und Tempo</translation>
    </message>
    <message>
        <source>Part 1: %1 points; part 2: %2 points; %3 of %4 points (%5 %) pass.</source>
        <translation>Teil 1: %1 Punkte; Teil 2: %2 Punkte; mit %3 von %4 Punkten (%5 %) bestanden.</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>The letters of group %1 as you read them</source>
        <translation>Die Buchstaben von Gruppe %1, wie Sie sie lesen</translation>
    </message>
    <message>
        <source>Number of the group</source>
        <translation>Nummer der Gruppe</translation>
    </message>
    <message>
        <source>Code group %1</source>
        <translation>Codegruppe %1</translation>
    </message>
    <message>
        <source>Code group %1 as you read it</source>
        <translation>Codegruppe %1, wie Sie sie lesen</translation>
    </message>
    <message>
        <source>its meaning, once the lamp has ended</source>
        <translation>ihre Bedeutung, sobald die Lampe geendet hat</translation>
    </message>
    <message>
        <source>Meaning %1</source>
        <translation>Bedeutung %1</translation>
    </message>
    <message>
        <source>The meaning of code group %1, looked up in the Code</source>
        <translation>Die Bedeutung von Codegruppe %1, im Signalbuch nachgeschlagen</translation>
    </message>
    <message>
        <source>Number of the code group</source>
        <translation>Nummer der Codegruppe</translation>
    </message>
    <message>
        <source>Part 1 sent in %1. Part 2 follows.</source>
        <translation>Teil 1 in %1 gesendet. Teil 2 folgt.</translation>
    </message>
    <message>
        <source>The lamp is sending part %1: %2. Write each group in its field.</source>
        <translation>Die Lampe sendet Teil %1: %2. Schreiben Sie jede Gruppe in ihr Feld.</translation>
    </message>
    <message>
        <source>The lamp has ended. Look the code groups up and write their meanings: %1 left.</source>
        <translation>Die Lampe hat geendet. Schlagen Sie die Codegruppen nach und schreiben Sie ihre Bedeutungen: noch %1.</translation>
    </message>
    <message>
        <source>The assessment was stopped; nothing of it is kept.</source>
        <translation>Der Test wurde beendet; nichts davon wird behalten.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>out of order: the whole group is wrong</source>
        <translation>vertauscht: die ganze Gruppe ist falsch</translation>
    </message>
    <message>
        <source>marked by you</source>
        <translation>von Ihnen bewertet</translation>
    </message>
    <message>
        <source>marked by the program</source>
        <translation>vom Programm bewertet</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Right: meaning %1</source>
        <translation>Richtig: Bedeutung %1</translation>
    </message>
    <message>
        <source>Your meaning says what the Code&apos;s does: it scores</source>
        <translation>Ihre Bedeutung sagt, was die des Signalbuchs sagt: sie zählt</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Wrong: meaning %1</source>
        <translation>Falsch: Bedeutung %1</translation>
    </message>
    <message>
        <source>Your meaning does not say what the Code&apos;s does</source>
        <translation>Ihre Bedeutung sagt nicht, was die des Signalbuchs sagt</translation>
    </message>
    <message>
        <source>Mark each meaning the program could not decide: compare your words with the Code&apos;s.</source>
        <translation>Bewerten Sie jede Bedeutung, über die das Programm nicht entscheiden konnte: Vergleichen Sie Ihre Worte mit denen des Signalbuchs.</translation>
    </message>
    <message>
        <source>Passed: the pass mark is %1 %.</source>
        <translation>Bestanden: Die Bestehensgrenze ist %1 %.</translation>
    </message>
    <message>
        <source>Not passed: the pass mark is %1 %.</source>
        <translation>Nicht bestanden: Die Bestehensgrenze ist %1 %.</translation>
    </message>
    <message>
        <source>Part 1: %1 of %2 points. Part 2: %3 of %4 points. Total: %5 of %6 (%7 %). %8
The lamp sent part 1 in %9 and part 2 in %10.</source>
        <translation>Teil 1: %1 von %2 Punkten. Teil 2: %3 von %4 Punkten. Summe: %5 von %6 (%7 %). %8
Die Lampe sandte Teil 1 in %9 und Teil 2 in %10.</translation>
    </message>
    <message>
        <source>Closes the table of signals</source>
        <translation>Schließt die Tabelle der Signale</translation>
    </message>
    <message>
        <source>Effecti&amp;ve speed:</source>
        <translation>Effektives &amp;Tempo:</translation>
    </message>
    <message>
        <source>Ta&amp;ble of signals...</source>
        <translation>Tabelle der S&amp;ignale...</translation>
    </message>
    <message>
        <source>Han&amp;d in</source>
        <translation>Abg&amp;eben</translation>
    </message>
    <message>
        <source>End w&amp;ithout keeping</source>
        <translation>Beenden &amp;ohne Behalten</translation>
    </message>
    <message>
        <source>End without keeping</source>
        <translation>Beenden ohne Behalten</translation>
    </message>
    <message>
        <source>Sc&amp;ratch line:</source>
        <translation>Notizen, P&amp;unkte und Striche:</translation>
    </message>
    <message>
        <source>Ne&amp;w assessment</source>
        <translation>&amp;Weiterer Test</translation>
    </message>
    <message>
        <source>What part 2&apos;s code groups are drawn from, and the lines of a file that were not loaded</source>
        <translation>Woraus Teil 2 seine Codegruppen zieht, und die Zeilen einer Datei, die nicht geladen wurden</translation>
    </message>
    <message>
        <source>Code groups from a file...</source>
        <translation>Codegruppen aus einer Datei...</translation>
    </message>
    <message>
        <source>Code groups from a file</source>
        <translation>Codegruppen aus einer Datei</translation>
    </message>
    <message>
        <source>Adds code groups and their meanings from a file of lines: group, a tab, its meaning</source>
        <translation>Fügt Codegruppen und ihre Bedeutungen aus einer Datei hinzu, Zeile für Zeile: Gruppe, Tabulator, Bedeutung</translation>
    </message>
    <message>
        <source>The Code&apos;s signals only</source>
        <translation>Nur die Signale des Signalbuchs</translation>
    </message>
    <message>
        <source>Leaves the file&apos;s code groups out: part 2 draws from the single-letter signals</source>
        <translation>Lässt die Codegruppen der Datei weg: Teil 2 zieht aus den Einbuchstabensignalen</translation>
    </message>
    <message>
        <source>Text files (*.txt *.tsv);;All files (*)</source>
        <translation>Textdateien (*.txt *.tsv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 is too large to be a file of code groups.</source>
        <translation>%1 ist zu groß für eine Datei mit Codegruppen.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Part 2 draws its code groups from the Code&apos;s %1 single-letter signals.</source>
        <translation>Teil 2 zieht seine Codegruppen aus den %1 Einbuchstabensignalen des Signalbuchs.</translation>
    </message>
    <message>
        <source>Part 2 draws its code groups from the Code&apos;s %1 single-letter signals and %2 groups from %3.</source>
        <translation>Teil 2 zieht seine Codegruppen aus den %1 Einbuchstabensignalen des Signalbuchs und %2 Gruppen aus %3.</translation>
    </message>
    <message>
        <source>Not loaded:</source>
        <translation>Nicht geladen:</translation>
    </message>
</context>
<context>
    <name>ui::ClassroomWindow</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>Unterrichtsraum</translation>
    </message>
    <message>
        <source>&amp;Instructor</source>
        <translation>&amp;Ausbilder</translation>
    </message>
    <message>
        <source>&amp;Student</source>
        <translation>&amp;Schüler</translation>
    </message>
    <message>
        <source>Joined as station %1.</source>
        <translation>Beigetreten als Station %1.</translation>
    </message>
    <message>
        <source>Joined again as station %1; the room kept your copy: %2</source>
        <translation>Erneut beigetreten als Station %1; der Raum hat Ihre Mitschrift behalten: %2</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>Ver&amp;lassen</translation>
    </message>
    <message>
        <source>The room refused the code.</source>
        <translation>Der Raum hat den Code abgelehnt.</translation>
    </message>
    <message>
        <source>The room refused to let you join (%1).</source>
        <translation>Der Raum hat den Beitritt abgelehnt (%1).</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>&amp;Beitreten</translation>
    </message>
    <message>
        <source>Connection lost; trying again...</source>
        <translation>Verbindung verloren; neuer Versuch …</translation>
    </message>
    <message>
        <source>The instructor scored your copy: %1</source>
        <translation>Der Ausbilder hat Ihre Mitschrift bewertet: %1</translation>
    </message>
    <message>
        <source>every interface</source>
        <translation>alle Schnittstellen</translation>
    </message>
    <message>
        <source>any</source>
        <translation>beliebig</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>&amp;Delay:</source>
        <translation>&amp;Verzögerung:</translation>
    </message>
    <message>
        <source>&amp;Open room</source>
        <translation>Raum ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Sets the copies aside for a new text</source>
        <translation>Legt die Mitschriften für einen neuen Text beiseite</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV e&amp;xportieren …</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Mitschrift</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>Adr&amp;esse:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>The instructor&apos;s lamp shows on your lamp; check your copy in Check copy as usual, and it goes to the instructor.</source>
        <translation>Die Lampe des Ausbilders erscheint auf Ihrer Lampe; prüfen Sie Ihre Mitschrift wie gewohnt in „Mitschrift prüfen“, dann geht sie an den Ausbilder.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no address of this machine.</source>
        <translation>„%1“ ist keine Adresse dieses Rechners.</translation>
    </message>
    <message>
        <source>The room could not open: %1</source>
        <translation>Der Raum konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Joining...</source>
        <translation>Beitritt …</translation>
    </message>
    <message>
        <source>Open at %1, code %2</source>
        <translation>Geöffnet unter %1, Code %2</translation>
    </message>
    <message>
        <source>Refused: %1 wrong codes, %2 other joins; dropped: %3 malformed, %4 oversized, %5 over the rate, %6 of another version</source>
        <translation>Abgelehnt: %1 falsche Codes, %2 andere Beitritte; verworfen: %3 fehlerhaft, %4 zu groß, %5 über der Rate, %6 anderer Version</translation>
    </message>
    <message>
        <source>The room could not open</source>
        <translation>Der Raum konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The room is closed: nothing listens.</source>
        <translation>Der Raum ist geschlossen: nichts lauscht.</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>Open a room as the instructor, or join one as a student</source>
        <translation>Einen Raum als Ausbilder öffnen oder einem als Schüler beitreten</translation>
    </message>
    <message>
        <source>Lis&amp;ten on:</source>
        <translation>Lauschen a&amp;uf:</translation>
    </message>
    <message>
        <source>The address of this machine the room listens on; empty for every interface</source>
        <translation>Die Adresse dieses Rechners, auf der der Raum lauscht; leer für alle Schnittstellen</translation>
    </message>
    <message>
        <source>The room&apos;s port; any lets the system choose one</source>
        <translation>Der Port des Raums; „beliebig“ lässt das System einen wählen</translation>
    </message>
    <message>
        <source>How long after your lamp each student&apos;s lamp shows a flash, so the network&apos;s delays never show</source>
        <translation>Wie lange nach Ihrer Lampe die Lampe jedes Schülers einen Lichtblitz zeigt, damit die Verzögerungen des Netzes nie sichtbar werden</translation>
    </message>
    <message>
        <source>Ne&amp;w text</source>
        <translation>Neuer &amp;Text</translation>
    </message>
    <message>
        <source>Opens the room on the network, or closes it</source>
        <translation>Öffnet den Raum im Netz oder schließt ihn</translation>
    </message>
    <message>
        <source>Writes the stations&apos; table to a CSV file</source>
        <translation>Schreibt die Tabelle der Stationen in eine CSV-Datei</translation>
    </message>
    <message>
        <source>The room&apos;s address and code, for the students</source>
        <translation>Adresse und Code des Raums, für die Schüler</translation>
    </message>
    <message>
        <source>What the room refused or dropped</source>
        <translation>Was der Raum abgelehnt oder verworfen hat</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Stationen</translation>
    </message>
    <message>
        <source>Each station: its name, whether it is connected, its copy, its score</source>
        <translation>Jede Station: ihr Name, ob sie verbunden ist, ihre Mitschrift, ihre Bewertung</translation>
    </message>
    <message>
        <source>The room&apos;s address, as the instructor&apos;s window shows it</source>
        <translation>Die Adresse des Raums, wie das Fenster des Ausbilders sie zeigt</translation>
    </message>
    <message>
        <source>The room&apos;s code, as the instructor&apos;s window shows it</source>
        <translation>Der Code des Raums, wie das Fenster des Ausbilders ihn zeigt</translation>
    </message>
    <message>
        <source>Your name in the room; the same name takes back your place</source>
        <translation>Ihr Name im Raum; derselbe Name erhält Ihren Platz zurück</translation>
    </message>
    <message>
        <source>Joins the room, or leaves it</source>
        <translation>Tritt dem Raum bei oder verlässt ihn</translation>
    </message>
    <message>
        <source>Where your station stands in the room</source>
        <translation>Wie es um Ihre Station im Raum steht</translation>
    </message>
    <message>
        <source>Cl&amp;ose room</source>
        <translation>Raum sc&amp;hließen</translation>
    </message>
    <message>
        <source>&amp;Port number:</source>
        <translation>&amp;Portnummer:</translation>
    </message>
    <message>
        <source>Open or close the room</source>
        <translation>Raum öffnen oder schließen</translation>
    </message>
    <message>
        <source>New text</source>
        <translation>Neuer Text</translation>
    </message>
    <message>
        <source>Room &amp;code:</source>
        <translation>Raum&amp;code:</translation>
    </message>
    <message>
        <source>Join or leave the room</source>
        <translation>Dem Raum beitreten oder ihn verlassen</translation>
    </message>
</context>
<context>
    <name>ui::CodeChartWindow</name>
    <message>
        <source>The character and its flashes, drawn to scale</source>
        <translation>Das Zeichen und seine Lichtblitze, maßstabsgetreu gezeichnet</translation>
    </message>
    <message>
        <source>What the lamp sends for these, drawn to scale</source>
        <translation>Was die Lampe für diese sendet, maßstabsgetreu gezeichnet</translation>
    </message>
    <message>
        <source>How to read the chart</source>
        <translation>Wie die Tabelle zu lesen ist</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes the code chart (Escape)</source>
        <translation>Schließt die Codetabelle (Esc)</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Ziffern</translation>
    </message>
    <message>
        <source>Punctuation</source>
        <translation>Satzzeichen</translation>
    </message>
    <message>
        <source>Nordic and accented letters</source>
        <translation>Nordische und akzentuierte Buchstaben</translation>
    </message>
    <message>
        <source>Everything else</source>
        <translation>Alles andere</translation>
    </message>
    <message>
        <source>Code chart</source>
        <translation>Codetabelle</translation>
    </message>
    <message>
        <source>Each bar is one flash of the lamp, drawn to scale: a dot is a short flash, a dash three times as long (four times with Long = 4 x short). The flashes of a run of dots, or of dashes, follow closer together than a dot and a dash. Notes mark the few characters this lamp sends otherwise than standard Morse.</source>
        <translation>Jeder Balken ist ein Lichtblitz der Lampe, maßstabsgetreu gezeichnet: ein Punkt ist ein kurzer Lichtblitz, ein Strich dreimal so lang (viermal mit „Lang = 4 x kurz“). Die Lichtblitze einer Folge von Punkten oder von Strichen folgen dichter aufeinander als ein Punkt und ein Strich. Anmerkungen kennzeichnen die wenigen Zeichen, die diese Lampe anders als Standard-Morse sendet.</translation>
    </message>
</context>
<context>
    <name>ui::ConfusionGrid</name>
    <message>
        <source>Copied as</source>
        <translation>Mitgeschrieben als</translation>
    </message>
    <message>
        <source>How often each character sent was copied as each other, or missed</source>
        <translation>Wie oft jedes gesendete Zeichen als jedes andere mitgeschrieben wurde oder fehlte</translation>
    </message>
    <message>
        <source>missed</source>
        <translation>fehlt</translation>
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
        <translation>%1 gilt (Training &gt; Tempo in Wörtern pro Minute); tippen Sie hier, um wieder Tempo und Pause zu verwenden</translation>
    </message>
    <message>
        <source>Show the text</source>
        <translation>Text zeigen</translation>
    </message>
    <message>
        <source>The lesson stays hidden until the lamp has sent it all or you press Stop</source>
        <translation>Die Lektion bleibt verdeckt, bis die Lampe sie ganz gesendet hat oder Sie Stopp drücken</translation>
    </message>
    <message>
        <source>Sho&amp;w the lesson&apos;s text</source>
        <translation>Lektionste&amp;xt zeigen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Sight con&amp;ditions…</source>
        <translation>S&amp;ichtbedingungen…</translation>
    </message>
    <message>
        <source>Distance, haze, scintillation, swell, daylight and other lights around the lamp</source>
        <translation>Entfernung, Dunst, Szintillation, Seegang, Tageslicht und andere Lichter um die Lampe</translation>
    </message>
</context>
<context>
    <name>ui::CopyCheckWindow</name>
    <message>
        <source>How to check a copy</source>
        <translation>Wie Sie eine Mitschrift prüfen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Mitschrift</translation>
    </message>
    <message>
        <source>What you read from the lamp; Ctrl+Return checks it. Ctrl+Tab moves on to Check</source>
        <translation>Was Sie von der Lampe gelesen haben; Strg+Return prüft es. Strg+Tab geht weiter zu „Prüfen“</translation>
    </message>
    <message>
        <source>Check copy</source>
        <translation>Mitschrift prüfen</translation>
    </message>
    <message>
        <source>Compares your copy with what the lamp has sent since Start (Ctrl+Return)</source>
        <translation>Vergleicht Ihre Mitschrift mit dem, was die Lampe seit Start gesendet hat (Strg+Return)</translation>
    </message>
    <message>
        <source>The last check&apos;s accuracy</source>
        <translation>Die Genauigkeit der letzten Prüfung</translation>
    </message>
    <message>
        <source>The last check&apos;s errors and the characters it compared</source>
        <translation>Die Fehler der letzten Prüfung und die verglichenen Zeichen</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>What was sent over what you typed, character by character, marked right, wrong, missed, extra or not yet copied</source>
        <translation>Das Gesendete über dem Getippten, Zeichen für Zeichen, markiert als richtig, falsch, fehlt, zu viel oder noch nicht mitgeschrieben</translation>
    </message>
    <message>
        <source>What the comparison&apos;s colours and signs mean</source>
        <translation>Was die Farben und Zeichen des Vergleichs bedeuten</translation>
    </message>
    <message>
        <source>The last check&apos;s mistakes, the most frequent first</source>
        <translation>Die Fehler der letzten Prüfung, die häufigsten zuerst</translation>
    </message>
    <message>
        <source>Takes the next lesson, which adds one character</source>
        <translation>Beginnt die nächste Lektion, die ein Zeichen hinzufügt</translation>
    </message>
    <message>
        <source>Drill my mistakes</source>
        <translation>Meine Fehler üben</translation>
    </message>
    <message>
        <source>Fills the memo with a drill that sends the characters you missed or confused more often</source>
        <translation>Füllt das Textfeld mit einer Übung, die die Zeichen öfter sendet, die Sie ausgelassen oder verwechselt haben</translation>
    </message>
    <message>
        <source>Next lesson: %1, adds %2</source>
        <translation>Nächste Lektion: %1, fügt %2 hinzu</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Type what you read from the lamp, then press Check (Ctrl+Return). It compares your copy with what the lamp has sent since Start; you can check at any time.</source>
        <translation>Tippen Sie, was Sie von der Lampe gelesen haben, und drücken Sie „Prüfen“ (Strg+Return). Ihre Mitschrift wird mit dem verglichen, was die Lampe seit Start gesendet hat; Sie können jederzeit prüfen.</translation>
    </message>
    <message>
        <source>&amp;Drill my mistakes</source>
        <translation>Meine &amp;Fehler üben</translation>
    </message>
    <message>
        <source>No mistakes yet</source>
        <translation>Noch keine Fehler</translation>
    </message>
    <message>
        <source>A drill with more of: %1</source>
        <translation>Eine Übung mit mehr von: %1</translation>
    </message>
    <message>
        <source>Lesson %1: not checked yet</source>
        <translation>Lektion %1: noch nicht geprüft</translation>
    </message>
    <message>
        <source>Lesson %1: %2 % over %3 characters - passed</source>
        <translation>Lektion %1: %2 % bei %3 Zeichen – bestanden</translation>
    </message>
    <message>
        <source>&amp;Next lesson: %1, adds &quot;%2&quot;</source>
        <translation>&amp;Nächste Lektion: %1, neu „%2“</translation>
    </message>
    <message>
        <source>The lesson&apos;s check that passed it, or its latest, and its pass mark</source>
        <translation>Die Prüfung, mit der die Lektion bestanden wurde, sonst ihre letzte, und ab wann sie bestanden ist</translation>
    </message>
    <message>
        <source>Lesson %1: %2 % over %3 characters in the last check (pass: one check of %4 % over %5, with %6 at %4 % too)</source>
        <translation>Lektion %1: %2 % bei %3 Zeichen in der letzten Prüfung (bestanden mit einer Prüfung von %4 % bei %5, dabei %6 ebenfalls mit %4 %)</translation>
    </message>
    <message>
        <source>The lamp is sending its first character: check once you have read it.</source>
        <translation>Die Lampe sendet ihr erstes Zeichen: prüfen Sie, sobald Sie es gelesen haben.</translation>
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
        <translation>Was Sie von der Lampe lesen; Strg+Return prüft es, Esc geht zurück</translation>
    </message>
    <message>
        <source>The last check&apos;s accuracy</source>
        <translation>Die Genauigkeit der letzten Prüfung</translation>
    </message>
    <message>
        <source>Your copy. Ctrl+Return checks it; Escape goes back to the lamp.</source>
        <translation>Ihre Mitschrift. Strg+Return prüft sie; Esc geht zurück zur Lampe.</translation>
    </message>
    <message>
        <source>How to check the copy</source>
        <translation>Wie die Mitschrift geprüft wird</translation>
    </message>
</context>
<context>
    <name>ui::DrillBuilderWindow</name>
    <message>
        <source>Custom drill</source>
        <translation>Eigene Übung</translation>
    </message>
    <message>
        <source>Koch &amp;lesson</source>
        <translation>Koch-&amp;Lektion</translation>
    </message>
    <message>
        <source>Koch lesson</source>
        <translation>Koch-Lektion</translation>
    </message>
    <message>
        <source>Drills the characters of a Koch lesson</source>
        <translation>Übt die Zeichen einer Koch-Lektion</translation>
    </message>
    <message>
        <source>Lesson number</source>
        <translation>Nummer der Lektion</translation>
    </message>
    <message>
        <source>The Koch lesson whose characters are drilled</source>
        <translation>Die Koch-Lektion, deren Zeichen geübt werden</translation>
    </message>
    <message>
        <source>The characters of the lesson</source>
        <translation>Die Zeichen der Lektion</translation>
    </message>
    <message>
        <source>&amp;Characters</source>
        <translation>&amp;Zeichen</translation>
    </message>
    <message>
        <source>type the characters to drill</source>
        <translation>die zu übenden Zeichen eingeben</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>Drills the characters you type</source>
        <translation>Übt die Zeichen, die Sie eingeben</translation>
    </message>
    <message>
        <source>Characters to drill</source>
        <translation>Zu übende Zeichen</translation>
    </message>
    <message>
        <source>The characters the drill is made of</source>
        <translation>Die Zeichen, aus denen die Übung besteht</translation>
    </message>
    <message>
        <source>Group length</source>
        <translation>Gruppenlänge</translation>
    </message>
    <message>
        <source>How many characters each group holds</source>
        <translation>Wie viele Zeichen jede Gruppe hat</translation>
    </message>
    <message>
        <source>&amp;Groups</source>
        <translation>&amp;Gruppen</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Fills the memo with a number of groups</source>
        <translation>Füllt das Textfeld mit einer Anzahl Gruppen</translation>
    </message>
    <message>
        <source>Number of groups</source>
        <translation>Anzahl der Gruppen</translation>
    </message>
    <message>
        <source>How many groups the memo is filled with</source>
        <translation>Mit wie vielen Gruppen das Textfeld gefüllt wird</translation>
    </message>
    <message>
        <source>&amp;Minutes</source>
        <translation>&amp;Minuten</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Fills the memo with as many groups as take so many minutes at the timing in force</source>
        <translation>Füllt das Textfeld mit so vielen Gruppen, wie beim eingestellten Tempo so viele Minuten dauern</translation>
    </message>
    <message>
        <source>Minutes of sending</source>
        <translation>Sendedauer in Minuten</translation>
    </message>
    <message>
        <source>How many minutes the drill lasts</source>
        <translation>Wie viele Minuten die Übung dauert</translation>
    </message>
    <message>
        <source>Which characters the drill sends more often</source>
        <translation>Welche Zeichen die Übung öfter sendet</translation>
    </message>
    <message>
        <source>Why the memo was not filled</source>
        <translation>Warum das Textfeld nicht gefüllt wurde</translation>
    </message>
    <message>
        <source>&amp;Fill memo</source>
        <translation>Textfeld &amp;füllen</translation>
    </message>
    <message>
        <source>Fill memo</source>
        <translation>Textfeld füllen</translation>
    </message>
    <message>
        <source>Puts the drill in the control panel&apos;s memo in place of its text</source>
        <translation>Ersetzt den Text im Textfeld des Bedienfelds durch die Übung</translation>
    </message>
    <message>
        <source>Group le&amp;ngth</source>
        <translation>Grupp&amp;enlänge</translation>
    </message>
    <message>
        <source>Caption of the group length field</source>
        <translation>Beschriftung des Felds Gruppenlänge</translation>
    </message>
    <message>
        <source>Type the characters to drill, or choose a lesson.</source>
        <translation>Geben Sie die zu übenden Zeichen ein, oder wählen Sie eine Lektion.</translation>
    </message>
    <message>
        <source>Minutes need a timing that sends: %1</source>
        <translation>Minuten brauchen ein Tempo, das sendet: %1</translation>
    </message>
    <message>
        <source>check Speed and Space</source>
        <translation>prüfen Sie Tempo und Pause</translation>
    </message>
    <message>
        <source>Every character equally often</source>
        <translation>Jedes Zeichen gleich oft</translation>
    </message>
    <message>
        <source>Drawn more often: %1</source>
        <translation>Öfter dabei: %1</translation>
    </message>
    <message>
        <source>The drill</source>
        <translation>Die Übung</translation>
    </message>
</context>
<context>
    <name>ui::ExchangeWindow</name>
    <message>
        <source>Receive</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>The ship calls and sends its message; you answer and copy</source>
        <translation>Das Schiff ruft und sendet seine Nachricht; Sie antworten und schreiben mit</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>You call the ship and send a message; the ship answers</source>
        <translation>Sie rufen das Schiff und senden eine Nachricht; das Schiff antwortet</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <source>Where the messages come from: built in, or a file of yours</source>
        <translation>Woher die Nachrichten kommen: eingebaut oder aus einer eigenen Datei</translation>
    </message>
    <message>
        <source>Message file</source>
        <translation>Nachrichtendatei</translation>
    </message>
    <message>
        <source>A text file of one message a line</source>
        <translation>Eine Textdatei mit einer Nachricht pro Zeile</translation>
    </message>
    <message>
        <source>Browse for a message file</source>
        <translation>Nachrichtendatei suchen</translation>
    </message>
    <message>
        <source>Chooses the file of messages</source>
        <translation>Wählt die Datei mit den Nachrichten</translation>
    </message>
    <message>
        <source>Start the exchange</source>
        <translation>Austausch starten</translation>
    </message>
    <message>
        <source>Starts or starts again the exchange chosen</source>
        <translation>Startet den gewählten Austausch oder startet ihn neu</translation>
    </message>
    <message>
        <source>Where the exchange stands and what to do next</source>
        <translation>Wo der Austausch steht und was als Nächstes zu tun ist</translation>
    </message>
    <message>
        <source>The message, shown once the exchange has ended</source>
        <translation>Die Nachricht, gezeigt nach dem Ende des Austauschs</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Both stations&apos; signals as they pass</source>
        <translation>Die Signale beider Stationen, wie sie wechseln</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Mitschrift</translation>
    </message>
    <message>
        <source>The message as you read it; Ctrl+Return checks it</source>
        <translation>Die Nachricht, wie Sie sie lesen; Strg+Return prüft sie</translation>
    </message>
    <message>
        <source>The accuracy of your copy</source>
        <translation>Die Genauigkeit Ihrer Mitschrift</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>What was sent over what you typed, character by character</source>
        <translation>Das Gesendete über Ihrer Eingabe, Zeichen für Zeichen</translation>
    </message>
    <message>
        <source>Names the list of message sources beside it</source>
        <translation>Benennt die Liste der Nachrichtenquellen daneben</translation>
    </message>
    <message>
        <source>Names the message file field beside it</source>
        <translation>Benennt das Feld der Nachrichtendatei daneben</translation>
    </message>
    <message>
        <source>Names the copy field beside it</source>
        <translation>Benennt das Mitschriftfeld daneben</translation>
    </message>
    <message>
        <source>Choose to receive or to send, then Start. The space bar is your key.</source>
        <translation>Wählen Sie Empfangen oder Senden, dann Start. Die Leertaste ist Ihre Taste.</translation>
    </message>
    <message>
        <source>The ship is calling you: answer TTT.</source>
        <translation>Das Schiff ruft Sie: Antworten Sie TTT.</translation>
    </message>
    <message>
        <source>Call the ship: AA AA AA, until it answers TTTT.</source>
        <translation>Rufen Sie das Schiff: AA AA AA, bis es TTTT antwortet.</translation>
    </message>
    <message>
        <source>The ship gives its identity after DE: answer T.</source>
        <translation>Das Schiff gibt nach DE seine Kennung: Antworten Sie T.</translation>
    </message>
    <message>
        <source>Send DE and your identity; the ship answers T.</source>
        <translation>Senden Sie DE und Ihre Kennung; das Schiff antwortet T.</translation>
    </message>
    <message>
        <source>Answer T to each word you read; RPT asks for it again.</source>
        <translation>Antworten Sie T auf jedes gelesene Wort; RPT fordert es erneut an.</translation>
    </message>
    <message>
        <source>Send the message a word at a time, each after the ship&apos;s T; EEEEEEEE erases a word. End with AR.</source>
        <translation>Senden Sie die Nachricht Wort für Wort, jedes nach dem T des Schiffs; EEEEEEEE löscht ein Wort. Schließen Sie mit AR.</translation>
    </message>
    <message>
        <source>AR ends the message: answer R.</source>
        <translation>AR beendet die Nachricht: Antworten Sie R.</translation>
    </message>
    <message>
        <source>The ship answers R.</source>
        <translation>Das Schiff antwortet R.</translation>
    </message>
    <message>
        <source>Type the message you read, then Ctrl+Return.</source>
        <translation>Tippen Sie die gelesene Nachricht, dann Strg+Return.</translation>
    </message>
    <message>
        <source>Your copy, checked. Start for another exchange.</source>
        <translation>Ihre Mitschrift, geprüft. Start für einen neuen Austausch.</translation>
    </message>
    <message>
        <source>What the ship received, checked. Start for another exchange.</source>
        <translation>Was das Schiff empfangen hat, geprüft. Start für einen neuen Austausch.</translation>
    </message>
    <message>
        <source>&amp;Receive</source>
        <translation>&amp;Empfangen</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Senden</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen…</translation>
    </message>
    <message>
        <source>S&amp;tart</source>
        <translation>S&amp;tart</translation>
    </message>
    <message>
        <source>Flashing-light exchange</source>
        <translation>Lichtsignalverkehr</translation>
    </message>
    <message>
        <source>Built-in messages</source>
        <translation>Eingebaute Nachrichten</translation>
    </message>
    <message>
        <source>Messages from a file</source>
        <translation>Nachrichten aus einer Datei</translation>
    </message>
    <message>
        <source>One message a line</source>
        <translation>Eine Nachricht pro Zeile</translation>
    </message>
    <message>
        <source>&amp;Messages:</source>
        <translation>&amp;Nachrichten:</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>Date&amp;i:</translation>
    </message>
    <message>
        <source>&amp;Copy:</source>
        <translation>&amp;Mitschrift:</translation>
    </message>
    <message>
        <source>Your message: %1</source>
        <translation>Ihre Nachricht: %1</translation>
    </message>
    <message>
        <source>Choose a file of messages first</source>
        <translation>Wählen Sie zuerst eine Datei mit Nachrichten</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds no message the lamp can send</source>
        <translation>Die Datei „%1“ enthält keine Nachricht, die die Lampe senden kann</translation>
    </message>
    <message>
        <source>Ship: %1</source>
        <extracomment>A signal of the ship&apos;s in the transcript, a monospaced view: %1 starts in the same column as in the learner&apos;s.</extracomment>
        <translation>Schiff: %1</translation>
    </message>
    <message>
        <source>You:  %1</source>
        <extracomment>A signal of the learner&apos;s in the transcript, a monospaced view: %1 starts in the same column as in the ship&apos;s.</extracomment>
        <translation>Sie:    %1</translation>
    </message>
    <message>
        <source>The message: %1</source>
        <translation>Die Nachricht: %1</translation>
    </message>
    <message>
        <source>Messages, one a line</source>
        <translation>Nachrichten, eine pro Zeile</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Your lamp:</source>
        <translation>Ihre Lampe:</translation>
    </message>
    <message>
        <source>Names your own lamp beside it</source>
        <translation>Benennt Ihre eigene Lampe daneben</translation>
    </message>
    <message>
        <source>Your lamp</source>
        <translation>Ihre Lampe</translation>
    </message>
    <message>
        <source>Lit while you hold your key; the ship&apos;s signals show on the lamp</source>
        <translation>Leuchtet, solange Sie Ihre Taste halten; die Signale des Schiffs zeigt die Lampe</translation>
    </message>
    <message>
        <source>The ship asks your &amp;identity and waits (CS, AS)</source>
        <translation>Das Schiff fragt nach Ihrer &amp;Kennung und wartet (CS, AS)</translation>
    </message>
    <message>
        <source>Code groups: single-letter signals (YU)</source>
        <translation>Codegruppen: Einbuchstabensignale (YU)</translation>
    </message>
    <message>
        <source>Identity and wait</source>
        <translation>Kennung und Warten</translation>
    </message>
    <message>
        <source>The ship asks your identity (CS): send DE and your identity.</source>
        <translation>Das Schiff fragt nach Ihrer Kennung (CS): Senden Sie DE und Ihre Kennung.</translation>
    </message>
    <message>
        <source>Receiving, the ship asks your identity with CS and sends AS once before a word; sending, it asks with CS when your signal goes on without DE and sends AS once after a word, then K</source>
        <translation>Beim Empfangen fragt das Schiff mit CS nach Ihrer Kennung und sendet einmal AS vor einem Wort; beim Senden fragt es mit CS, wenn Ihr Signal ohne DE weitergeht, und sendet einmal AS nach einem Wort, dann K</translation>
    </message>
    <message>
        <source>The ship asks you to wait (AS): go on after its K.</source>
        <translation>Das Schiff bittet Sie zu warten (AS): Fahren Sie nach seinem K fort.</translation>
    </message>
</context>
<context>
    <name>ui::FlashSafety</name>
    <message>
        <source>Flashing light can trigger seizures in people with photosensitive epilepsy.

The lamp is flashing over a large area faster than 3 times a second. Accessibility guidelines allow no more than three flashes in any one second over a large area; red flashes are a particular risk.

With the limit on, large flashes are held apart so that no second holds more than three: gaps grow; flashes keep their length.

What the box below shows when you close this notice is your choice. You can change it later in the control panel&apos;s Training menu.</source>
        <translation>Blinkendes Licht kann bei Menschen mit fotosensitiver Epilepsie Anfälle auslösen.

Ohne Begrenzung blinkt die Lampe bei diesen Einstellungen großflächig öfter als dreimal pro Sekunde. Richtlinien zur Barrierefreiheit erlauben großflächig höchstens drei Lichtblitze in jeder Sekunde; rote Lichtblitze sind besonders gefährlich.

Ist die Begrenzung eingeschaltet, werden große Lichtblitze so weit auseinandergehalten, dass keine Sekunde mehr als drei enthält: Die Pausen werden länger, die Lichtblitze behalten ihre Länge.

Was das Kontrollkästchen unten beim Schließen dieses Hinweises zeigt, gilt als Ihre Wahl. Sie können sie später im Menü „Training“ des Bedienfelds ändern.</translation>
    </message>
    <message>
        <source>&amp;Limit large flashes to 3 per second</source>
        <translation>&amp;Große Lichtblitze auf 3 pro Sekunde begrenzen</translation>
    </message>
    <message>
        <source>Limit large flashes</source>
        <translation>Große Lichtblitze begrenzen</translation>
    </message>
    <message>
        <source>Holds large flashes apart so that no second holds more than three</source>
        <translation>Hält große Lichtblitze so weit auseinander, dass keine Sekunde mehr als drei enthält</translation>
    </message>
</context>
<context>
    <name>ui::GettingStartedWindow</name>
    <message>
        <source>Getting started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>How to take the first lesson and go on from there; Tab reaches the link to the code chart</source>
        <translation>Wie Sie die erste Lektion nehmen und danach weitermachen; Tab erreicht den Link zur Codetabelle</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes Getting started (Escape)</source>
        <translation>Schließt „Erste Schritte“ (Esc)</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Getting started&lt;/h2&gt;&lt;p&gt;Blinkora teaches you to read Morse code from a signal lamp. The lamp is the small striped circle in the main window: it lights up for every dot and dash.&lt;/p&gt;&lt;ol&gt;&lt;li&gt;&lt;p&gt;&lt;b&gt;Open the control panel&lt;/b&gt;: Tools &amp;gt; Control panel. It holds the text to send, Start and Stop, the lamp&apos;s size and colour, and the Training menu; the keys below work in the control panel.&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;&lt;b&gt;Take lesson 1&lt;/b&gt;: Training &amp;gt; Next lesson (Ctrl+L). It stops any sending, introduces the lesson&apos;s new character, fills the memo with the lesson&apos;s groups (hidden, so you cannot read them there) and starts the lamp.&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;&lt;b&gt;Read blind and write down what you see&lt;/b&gt;: watch the lamp, not the memo. Write each character as soon as you recognise it; when one escapes you, leave it out and go on with the next.&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;&lt;b&gt;Check your copy&lt;/b&gt;: Ctrl+K opens Check copy. Type what you wrote down and press Ctrl+Return: it shows your score and your most frequent mistakes.&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;&lt;b&gt;Go on to the next lesson&lt;/b&gt; when a check scores %1 % over %2: Training &amp;gt; Next lesson adds a new character. Below that, repeat the lesson.&lt;/p&gt;&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;Keep, at the first check, keeps your results in ~/.local/share/blinkora/record.sqlite and your settings in ~/.config/blinkora/blinkora.conf (or under $XDG_DATA_HOME, $XDG_CONFIG_HOME); Training &amp;gt; Keep my results and File &amp;gt; Remember settings each stop one.&lt;/p&gt;&lt;h3&gt;Speed and the screen&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;p&gt;Training &amp;gt; Speed in words per minute&amp;hellip; (Ctrl+M) sets how fast the lamp sends.&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;F11 shows the lamp full screen; Escape or F11 again returns to the window.&lt;/p&gt;&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;The code&lt;/h3&gt;&lt;p&gt;Help &amp;gt; &lt;a href=&quot;#code-chart&quot;&gt;Code chart&lt;/a&gt; shows every character the lamp sends with its dots and dashes, and the few it sends otherwise than standard Morse.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Erste Schritte&lt;/h2&gt;&lt;p&gt;Mit Blinkora lernen Sie, Morsezeichen von einer Signallampe abzulesen. Die Lampe ist der kleine gestreifte Kreis im Hauptfenster: Sie leuchtet bei jedem Punkt und Strich auf.&lt;/p&gt;&lt;ol&gt;&lt;li&gt;&lt;p&gt;&lt;b&gt;Bedienfeld öffnen&lt;/b&gt;: Extras &amp;gt; Bedienfeld. Dort sind der zu sendende Text, Start und Stopp, Größe und Farbe der Lampe und das Menü Training; die Tasten unten wirken im Bedienfeld.&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;&lt;b&gt;Lektion 1 nehmen&lt;/b&gt;: Training &amp;gt; Nächste Lektion (Strg+L). Das beendet jedes Senden, stellt das neue Zeichen der Lektion vor, füllt das Textfeld mit ihren Gruppen (verdeckt, damit Sie sie dort nicht lesen) und startet die Lampe.&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;&lt;b&gt;Blind lesen und mitschreiben&lt;/b&gt;: Schauen Sie auf die Lampe, nicht auf das Textfeld. Schreiben Sie jedes Zeichen auf, sobald Sie es erkennen; entgeht Ihnen eines, lassen Sie es aus und machen Sie mit dem nächsten weiter.&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;&lt;b&gt;Mitschrift prüfen&lt;/b&gt;: Strg+K öffnet „Mitschrift prüfen“. Tippen Sie ein, was Sie aufgeschrieben haben, und drücken Sie Strg+Return: Sie sehen Ihr Ergebnis und Ihre häufigsten Fehler.&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;&lt;b&gt;Weiter zur nächsten Lektion&lt;/b&gt;, sobald eine Prüfung %1 % bei %2 Zeichen erreicht: Training &amp;gt; Nächste Lektion fügt ein neues Zeichen hinzu. Darunter wiederholen Sie die Lektion.&lt;/p&gt;&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;„Behalten“ bei der ersten Prüfung behält Ihre Ergebnisse in ~/.local/share/blinkora/record.sqlite und Ihre Einstellungen in ~/.config/blinkora/blinkora.conf (oder unter $XDG_DATA_HOME, $XDG_CONFIG_HOME); Training &amp;gt; Meine Ergebnisse behalten und Datei &amp;gt; Einstellungen merken beenden jeweils eines davon.&lt;/p&gt;&lt;h3&gt;Tempo und Bildschirm&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;p&gt;Training &amp;gt; Tempo in Wörtern pro Minute&amp;hellip; (Strg+M) bestimmt, wie schnell die Lampe sendet.&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;F11 zeigt die Lampe im Vollbild; Esc oder erneut F11 kehrt zum Fenster zurück.&lt;/p&gt;&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Der Code&lt;/h3&gt;&lt;p&gt;Hilfe &amp;gt; &lt;a href=&quot;#code-chart&quot;&gt;Codetabelle&lt;/a&gt; zeigt jedes Zeichen, das die Lampe sendet, mit seinen Punkten und Strichen, und die wenigen, die sie anders als Standard-Morse sendet.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ui::InstantCopyWindow</name>
    <message>
        <source>Instant copy</source>
        <translation>Sofort-Mitschrift</translation>
    </message>
    <message>
        <source>The lesson drawn from and what to do, or why no run began</source>
        <translation>Die Lektion, aus der gezogen wird, und was zu tun ist, oder warum kein Durchgang begann</translation>
    </message>
    <message>
        <source>The right character, after a wrong key or a miss</source>
        <translation>Das richtige Zeichen, nach einer falschen oder verpassten Antwort</translation>
    </message>
    <message>
        <source>Type each character as soon as you read it</source>
        <translation>Tippen Sie jedes Zeichen, sobald Sie es lesen</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Type each character as soon as you read it from the lamp</source>
        <translation>Tippen Sie jedes Zeichen, sobald Sie es an der Lampe lesen</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Zeitlimit</translation>
    </message>
    <message>
        <source>Seconds to answer before a character counts as missed</source>
        <translation>Sekunden für die Antwort, bevor ein Zeichen als verpasst zählt</translation>
    </message>
    <message>
        <source>The run so far: right, wrong and missed, and the median time</source>
        <translation>Der Durchgang bisher: richtig, falsch und verpasst, und der Median der Zeit</translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <translation>&amp;Antwort:</translation>
    </message>
    <message>
        <source>Caption of the answer field</source>
        <translation>Beschriftung des Antwortfelds</translation>
    </message>
    <message>
        <source>&amp;Timeout:</source>
        <translation>&amp;Zeitlimit:</translation>
    </message>
    <message>
        <source>Caption of the timeout field</source>
        <translation>Beschriftung des Zeitlimitfelds</translation>
    </message>
    <message>
        <source>%1
Type each character as soon as you read it from the lamp. Escape ends.</source>
        <translation>%1
Tippen Sie jedes Zeichen, sobald Sie es an der Lampe lesen. Esc beendet.</translation>
    </message>
    <message>
        <source>%1 right, %2 wrong, %3 missed</source>
        <translation>%1 richtig, %2 falsch, %3 verpasst</translation>
    </message>
    <message>
        <source>%1 right, %2 wrong, %3 missed; median %4 ms</source>
        <translation>%1 richtig, %2 falsch, %3 verpasst; Median %4 ms</translation>
    </message>
    <message>
        <source>Run ended: %1 of %2 right, median %3 ms. Escape closes.</source>
        <translation>Lauf beendet: %1 von %2 richtig, Median %3 ms. Escape schließt.</translation>
    </message>
    <message>
        <source>Run ended: %1 of %2 right. Escape closes.</source>
        <translation>Lauf beendet: %1 von %2 richtig. Escape schließt.</translation>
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
    <name>ui::KeyerDialog</name>
    <message>
        <source>&amp;Straight key: the space bar or the left mouse button on the lamp</source>
        <translation>&amp;Handtaste: die Leertaste oder die linke Maustaste auf der Lampe</translation>
    </message>
    <message>
        <source>Iambic &amp;A: paddles; letting go of both stops after the element sent</source>
        <translation>Iambic &amp;A: Paddles; wer beide loslässt, beendet nach dem laufenden Element</translation>
    </message>
    <message>
        <source>Iambic &amp;B: paddles; letting go of a squeeze sends one more, opposite element</source>
        <translation>Iambic &amp;B: Paddles; wer beide gedrückte loslässt, bekommt noch ein entgegengesetztes Element</translation>
    </message>
    <message>
        <source>Keyer</source>
        <translation>Elbug</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> WpM</translation>
    </message>
    <message>
        <source>The keyer&apos;s speed: a dot lasts 1200 / WPM milliseconds; the lowest setting keys at the timing in force</source>
        <translation>Das Tempo der Elbug: ein Punkt dauert 1200 / WpM Millisekunden; die niedrigste Einstellung gibt im eingestellten Tempo</translation>
    </message>
    <message>
        <source>Straight key</source>
        <translation>Handtaste</translation>
    </message>
    <message>
        <source>Keys with the space bar or the mouse button</source>
        <translation>Gibt mit der Leertaste oder der Maustaste</translation>
    </message>
    <message>
        <source>Iambic A</source>
        <translation>Iambic A</translation>
    </message>
    <message>
        <source>Keys from paddles through the keyer, mode A</source>
        <translation>Gibt mit Paddles über die Elbug, Modus A</translation>
    </message>
    <message>
        <source>Iambic B</source>
        <translation>Iambic B</translation>
    </message>
    <message>
        <source>Keys from paddles through the keyer, mode B</source>
        <translation>Gibt mit Paddles über die Elbug, Modus B</translation>
    </message>
    <message>
        <source>Keyer speed</source>
        <translation>Tempo der Elbug</translation>
    </message>
    <message>
        <source>Paddles: left Control or [ is the dot paddle, right Control or ] the dash paddle, in Sending practice, the flashing-light exchange and the lamp window.</source>
        <translation>Paddles: die linke Strg-Taste oder [ ist das Punkt-Paddle, die rechte Strg-Taste oder ] das Strich-Paddle, in der Gebeübung, im Lichtsignalverkehr und im Lampenfenster.</translation>
    </message>
    <message>
        <source>Which keys are the paddles</source>
        <translation>Welche Tasten die Paddles sind</translation>
    </message>
    <message>
        <source>&amp;Keyer speed:</source>
        <translation>&amp;Tempo der Elbug:</translation>
    </message>
    <message>
        <source>Caption of the Keyer speed field</source>
        <translation>Beschriftung des Felds Tempo der Elbug</translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation>A&amp;nwenden</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Keys with this key from the next press, and closes (Return)</source>
        <translation>Gibt ab dem nächsten Druck mit dieser Taste und schließt (Return)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Closes and leaves the key as it was (Escape)</source>
        <translation>Schließt und lässt die Taste, wie sie war (Esc)</translation>
    </message>
    <message>
        <source>The timing in force (%1 WPM)</source>
        <translation>Das eingestellte Tempo (%1 WpM)</translation>
    </message>
</context>
<context>
    <name>ui::LampWindow</name>
    <message>
        <source>How to begin</source>
        <translation>Wie Sie beginnen</translation>
    </message>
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
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Your copy in Check copy has not been checked. Quit and lose it?</source>
        <translation>Ihre Mitschrift in „Mitschrift prüfen“ ist noch nicht geprüft. Beenden und sie verwerfen?</translation>
    </message>
</context>
<context>
    <name>ui::LessonFlow</name>
    <message>
        <source>&lt;p style=&quot;font-size:20pt&quot;&gt;Lesson %1 brings in&lt;/p&gt;&lt;table style=&quot;font-size:60pt&quot;&gt;%2&lt;/table&gt;</source>
        <translation>&lt;p style=&quot;font-size:20pt&quot;&gt;Lektion %1 bringt neu&lt;/p&gt;&lt;table style=&quot;font-size:60pt&quot;&gt;%2&lt;/table&gt;</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;font-size:14pt&quot;&gt;Its characters: %1&lt;br&gt;%2 minutes long&lt;br&gt;Characters at %3 WPM, spaced to %4 WPM effective&lt;br&gt;It starts by itself after this introduction.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;font-size:14pt&quot;&gt;Ihre Zeichen: %1&lt;br&gt;%2 Minuten lang&lt;br&gt;Zeichen mit %3 WpM, gedehnt auf %4 WpM effektiv&lt;br&gt;Sie beginnt von selbst nach dieser Einführung.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The lesson&apos;s new characters and their flashes, its length and its speed</source>
        <translation>Die neuen Zeichen der Lektion und ihre Lichtblitze, ihre Länge und ihr Tempo</translation>
    </message>
    <message>
        <source> min</source>
        <translation> Min.</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>The lesson&apos;s length in minutes, kept for the lessons to come</source>
        <translation>Die Länge der Lektion in Minuten, behalten für die folgenden Lektionen</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>The speed of each character in words per minute</source>
        <translation>Das Tempo jedes Zeichens in Wörtern pro Minute</translation>
    </message>
    <message>
        <source>Effective</source>
        <translation>Effektiv</translation>
    </message>
    <message>
        <source>The speed of the text in words per minute, the gaps included: at most the character speed</source>
        <translation>Das Tempo des Textes in Wörtern pro Minute, die Pausen eingerechnet: höchstens das Zeichentempo</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> WpM</translation>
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
    <message>
        <source>Ke&amp;yer...</source>
        <translation>Elb&amp;ug...</translation>
    </message>
    <message>
        <source>Flashing-li&amp;ght assessment...</source>
        <translation>Li&amp;chtsignaltest...</translation>
    </message>
    <message>
        <source>Signal &amp;meanings...</source>
        <translation>Signalbe&amp;deutungen...</translation>
    </message>
    <message>
        <source>Classroom o&amp;ver the network...</source>
        <translation>Unterrichtsrau&amp;m im Netz …</translation>
    </message>
</context>
<context>
    <name>ui::ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>How to fill the progress charts</source>
        <translation>Wie sich die Fortschrittsdiagramme füllen</translation>
    </message>
    <message>
        <source>No checks kept yet: take a lesson (Ctrl+L) and check your copy (Ctrl+K); keep your results when asked.</source>
        <translation>Noch keine Prüfungen behalten: Nehmen Sie eine Lektion (Strg+L) und prüfen Sie Ihre Mitschrift (Strg+K); behalten Sie Ihre Ergebnisse, wenn Sie gefragt werden.</translation>
    </message>
    <message>
        <source>Accuracy and effective speed per day</source>
        <translation>Genauigkeit und effektives Tempo pro Tag</translation>
    </message>
    <message>
        <source>Accuracy per character, in Koch order</source>
        <translation>Genauigkeit pro Zeichen, in Koch-Reihenfolge</translation>
    </message>
    <message>
        <source>Median recognition time per character</source>
        <translation>Median der Erkennungszeit pro Zeichen</translation>
    </message>
    <message>
        <source>Your accuracy and effective speed on each day you checked a copy</source>
        <translation>Ihre Genauigkeit und Ihr effektives Tempo an jedem Tag, an dem Sie eine Mitschrift geprüft haben</translation>
    </message>
    <message>
        <source>How often each character was copied right, coloured by how near it is to the pass mark</source>
        <translation>Wie oft jedes Zeichen richtig mitgeschrieben wurde, gefärbt danach, wie nah es an der Bestehensgrenze ist</translation>
    </message>
    <message>
        <source>How long you took to recognise each character in instant copy, the median of your answers</source>
        <translation>Wie lange Sie in der Sofort-Mitschrift brauchten, um jedes Zeichen zu erkennen, der Median Ihrer Antworten</translation>
    </message>
    <message>
        <source>Sent (down) and copied as (across)</source>
        <translation>Gesendet (Zeilen), mitgeschrieben als (Spalten)</translation>
    </message>
    <message>
        <source>Lessons passed</source>
        <translation>Bestandene Lektionen</translation>
    </message>
    <message>
        <source>The lesson you are on</source>
        <translation>Die Lektion, bei der Sie sind</translation>
    </message>
    <message>
        <source>Each lesson passed and the day it was passed</source>
        <translation>Jede bestandene Lektion und der Tag, an dem sie bestanden wurde</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV &amp;exportieren…</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>Writes your kept checks and per-character figures to two CSV files</source>
        <translation>Schreibt Ihre behaltenen Prüfungen und die Zahlen pro Zeichen in zwei CSV-Dateien</translation>
    </message>
    <message>
        <source>Accuracy (%)</source>
        <translation>Genauigkeit (%)</translation>
    </message>
    <message>
        <source>Effective speed (WPM)</source>
        <translation>Effektives Tempo (WpM)</translation>
    </message>
    <message>
        <source>Sending accuracy (%)</source>
        <translation>Gebegenauigkeit (%)</translation>
    </message>
    <message>
        <source>Sending speed (WPM)</source>
        <translation>Gebetempo (WpM)</translation>
    </message>
    <message>
        <source>Day (UTC)</source>
        <translation>Tag (UTC)</translation>
    </message>
    <message>
        <source>WPM</source>
        <translation>WpM</translation>
    </message>
    <message>
        <source>Lesson %1: passed on %2</source>
        <translation>Lektion %1: bestanden am %2</translation>
    </message>
    <message>
        <source>Current lesson: %1</source>
        <translation>Aktuelle Lektion: %1</translation>
    </message>
    <message>
        <source>No lesson taken yet (Ctrl+L takes the next).</source>
        <translation>Noch keine Lektion begonnen (Strg+L beginnt die nächste).</translation>
    </message>
    <message>
        <source>Median recognition (ms)</source>
        <translation>Erkennungszeit, Median (ms)</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Written:
%1
%2</source>
        <translation>Geschrieben:
%1
%2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>below %1 %</source>
        <translation>unter %1 %</translation>
    </message>
    <message>
        <source>%1 to %2 %</source>
        <translation>%1 bis %2 %</translation>
    </message>
    <message>
        <source>%1 % and above</source>
        <translation>%1 % und mehr</translation>
    </message>
    <message>
        <source>None yet: a lesson is passed by one check of %2 characters or more at %1 % or more, its new characters at %1 % too.</source>
        <translation>Noch keine: Eine Lektion ist mit einer Prüfung von %2 Zeichen oder mehr bei %1 % oder mehr bestanden, ihre neuen Zeichen ebenfalls mit %1 %.</translation>
    </message>
    <message>
        <source>M/d</source>
        <translation>d.M.</translation>
    </message>
    <message>
        <source>A line of the day chart, drawn as the stretch of line beside its name</source>
        <translation>Eine Linie des Tagesdiagramms, so gezeichnet wie das Linienstück neben ihrem Namen</translation>
    </message>
    <message>
        <source>%</source>
        <extracomment>The title of a chart&apos;s axis of percentages.</extracomment>
        <translation>%</translation>
    </message>
    <message>
        <source>Reading the record...</source>
        <translation>Das Trainingsprotokoll wird gelesen…</translation>
    </message>
    <message>
        <source>A cell that begins with =, +, - or @ is written with an apostrophe before it, so that a spreadsheet shows it as text and never runs it as a formula.</source>
        <translation>Eine Zelle, die mit =, +, - oder @ beginnt, wird mit einem Apostroph davor geschrieben, damit eine Tabellenkalkulation sie als Text zeigt und nie als Formel ausführt.</translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <extracomment>The days&apos; labels along the axis, as QDateTime formats them: day and month in digits, short enough that six fit under a narrow chart (&quot;5/1&quot; for the first of May); the first with the year as well (&quot;5/1/2025&quot;).</extracomment>
        <translation>d.M.yyyy</translation>
    </message>
    <message>
        <source>The flashing-light assessments you sat, and the last one&apos;s score</source>
        <translation>Die Lichtsignaltests, die Sie abgelegt haben, und das Ergebnis des letzten</translation>
    </message>
    <message>
        <source>Flashing-light assessments: %1 sat, %2 passed. The last, on %3: %4 of %5 points, %6.</source>
        <translation>Lichtsignaltests: %1 abgelegt, %2 bestanden. Der letzte, am %3: %4 von %5 Punkten, %6.</translation>
    </message>
    <message>
        <source>passed</source>
        <translation>bestanden</translation>
    </message>
    <message>
        <source>not passed</source>
        <translation>nicht bestanden</translation>
    </message>
    <message>
        <source>Your accuracy under each set of sight conditions</source>
        <translation>Ihre Genauigkeit unter jeder Einstellung der Sichtbedingungen</translation>
    </message>
    <message>
        <source>%1: %2 % (checks: %3)</source>
        <translation>%1: %2 % (Prüfungen: %3)</translation>
    </message>
    <message>
        <source>Accuracy per sight condition: %1</source>
        <translation>Genauigkeit je Sichtbedingung: %1</translation>
    </message>
    <message>
        <source>Accuracy and effective speed per week, per day from %1</source>
        <translation>Genauigkeit und effektives Tempo pro Woche, ab %1 pro Tag</translation>
    </message>
</context>
<context>
    <name>ui::RecordKeeper</name>
    <message>
        <source>&amp;Keep my results</source>
        <translation>Meine &amp;Ergebnisse behalten</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Your results are no longer kept. Delete the results kept so far?</source>
        <translation>Ihre Ergebnisse werden nicht mehr behalten. Die bisher behaltenen Ergebnisse löschen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Keep the file</source>
        <translation>Datei behalten</translation>
    </message>
    <message>
        <source>The answer about keeping your results could not be written to &quot;%1&quot;: %2</source>
        <translation>Die Antwort zum Behalten Ihrer Ergebnisse konnte nicht in „%1“ geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Keep your results and your settings on this computer, to show your progress and to start the next time where you left off?</source>
        <translation>Ihre Ergebnisse und Ihre Einstellungen auf diesem Computer behalten, um Ihren Fortschritt zu zeigen und beim nächsten Mal dort weiterzumachen, wo Sie aufgehört haben?</translation>
    </message>
    <message>
        <source>%1 of your results could not yet be written to the training record &quot;%2&quot;: another program holds it. They are tried once more when you close this box, and lost if it still holds it.</source>
        <translation>%1 Ihrer Ergebnisse konnten noch nicht in das Trainingsprotokoll „%2“ geschrieben werden: Ein anderes Programm hält es fest. Sie werden noch einmal versucht, wenn Sie dieses Fenster schließen, und gehen verloren, wenn es das Protokoll dann noch festhält.</translation>
    </message>
</context>
<context>
    <name>ui::RememberedSettings</name>
    <message>
        <source>Speed, Space, the speed in words per minute, Slow, Long, the size and colour, Black, Feedback, the Training menu&apos;s items, the flash limit, the transceiver&apos;s file and probe, the custom drill with its Koch lesson, the lesson&apos;s length and speed, the keyer, the sight conditions, and the assessment&apos;s file of code groups</source>
        <translation>Tempo, Pause, das Tempo in Wörtern pro Minute, Träge, Lang, Größe und Farbe, Dunkel, Anzeige, die Einträge des Menüs Training, die Begrenzung der Lichtblitze, Datei und Abfrage des Transceivers, die eigene Übung mit ihrer Koch-Lektion, Länge und Tempo der Lektion, die Taste, die Sichtbedingungen sowie die Datei der Codegruppen des Lichtsignaltests</translation>
    </message>
    <message>
        <source>Keep %1 in %2, and restore them at start-up. Turning this off deletes that file.</source>
        <translation>Speichert %1 in %2 und stellt sie beim Start wieder her. Ausschalten löscht diese Datei.</translation>
    </message>
</context>
<context>
    <name>ui::SendingPracticeWindow</name>
    <message>
        <source>&amp;Lesson</source>
        <translation>&amp;Lektion</translation>
    </message>
    <message>
        <source>&amp;Drill</source>
        <translation>Ü&amp;bung</translation>
    </message>
    <message>
        <source>Sending practice</source>
        <translation>Gebeübung</translation>
    </message>
    <message>
        <source>Hold the space bar, or the left mouse button on the lamp, to light the lamp, and key the target. Escape ends the session and keeps it.</source>
        <translation>Halten Sie die Leertaste oder die linke Maustaste auf der Lampe, damit die Lampe leuchtet, und geben Sie die Vorgabe. Esc beendet die Sitzung und behält sie.</translation>
    </message>
    <message>
        <source>Type a text to key, or key freely</source>
        <translation>Text zum Geben eintippen, oder frei geben</translation>
    </message>
    <message>
        <source>The characters of the lesson being drilled</source>
        <translation>Die Zeichen der geübten Lektion</translation>
    </message>
    <message>
        <source>Five groups of the lesson&apos;s characters</source>
        <translation>Fünf Gruppen aus den Zeichen der Lektion</translation>
    </message>
    <message>
        <source>Each mark and gap (ms), yours against its ideal at your speed</source>
        <translation>Jeder Punkt, Strich und jede Pause (ms), Ihre Länge gegen die ideale bei Ihrem Tempo</translation>
    </message>
    <message>
        <source>How to key the lamp and end the session</source>
        <translation>Wie Sie mit der Lampe geben und die Sitzung beenden</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Vorgabe</translation>
    </message>
    <message>
        <source>The text to key; your keying is scored against it</source>
        <translation>Der zu gebende Text; Ihre Gebeweise wird daran gemessen</translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation>Lektion</translation>
    </message>
    <message>
        <source>Puts the characters of the lesson being drilled in the target</source>
        <translation>Setzt die Zeichen der geübten Lektion in die Vorgabe</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Puts five groups of the lesson&apos;s characters in the target</source>
        <translation>Setzt fünf Gruppen aus den Zeichen der Lektion in die Vorgabe</translation>
    </message>
    <message>
        <source>What your keying reads as, so far</source>
        <translation>Wie sich Ihre Gebeweise bisher liest</translation>
    </message>
    <message>
        <source>The accuracy of your keying against the target</source>
        <translation>Die Genauigkeit Ihrer Gebeweise gegenüber der Vorgabe</translation>
    </message>
    <message>
        <source>One piece of advice on your timing</source>
        <translation>Ein Hinweis zu Ihrem Timing</translation>
    </message>
    <message>
        <source>Timing chart</source>
        <translation>Timing-Diagramm</translation>
    </message>
    <message>
        <source>Each mark and gap you keyed against its ideal length</source>
        <translation>Jeder gegebene Punkt, Strich und jede Pause gegen die ideale Länge</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Vorgabe:</translation>
    </message>
    <message>
        <source>Names the target field beside it</source>
        <translation>Benennt das Vorgabefeld daneben</translation>
    </message>
    <message>
        <source>Keyed:</source>
        <translation>Gegeben:</translation>
    </message>
    <message>
        <source>Names what your keying reads as, beside it</source>
        <translation>Benennt daneben, wie sich Ihre Gebeweise liest</translation>
    </message>
    <message>
        <source>Your speed: —</source>
        <translation>Ihr Tempo: —</translation>
    </message>
    <message>
        <source>Your speed: %1 WPM (a dot of %2 ms)</source>
        <translation>Ihr Tempo: %1 WpM (ein Punkt von %2 ms)</translation>
    </message>
    <message>
        <source>Your timing is near the standard.</source>
        <translation>Ihr Timing liegt nahe am Standard.</translation>
    </message>
    <message>
        <source>Accuracy: %1 %</source>
        <translation>Genauigkeit: %1 %</translation>
    </message>
    <message>
        <source>Accuracy: no target</source>
        <translation>Genauigkeit: keine Vorgabe</translation>
    </message>
    <message>
        <source>Yours</source>
        <translation>Ihre</translation>
    </message>
    <message>
        <source>Ideal</source>
        <translation>Ideal</translation>
    </message>
    <message>
        <source>Your speed in words per minute, from all you keyed</source>
        <translation>Ihr Tempo in Wörtern pro Minute, nach allem, was Sie gegeben haben</translation>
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
        <source>Cannot write the settings file &quot;%1&quot;: %2</source>
        <translation>Die Einstellungsdatei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is not one this program wrote, and it could not be set aside: %2. Your settings are not remembered</source>
        <translation>Die Einstellungsdatei „%1“ wurde nicht von diesem Programm geschrieben und konnte nicht beiseitegelegt werden: %2. Ihre Einstellungen werden nicht gemerkt</translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; is not one this program wrote: it is set aside as &quot;%2&quot;, and your settings are kept in a new file</source>
        <translation>Die Einstellungsdatei „%1“ wurde nicht von diesem Programm geschrieben: Sie wird als „%2“ beiseitegelegt, und Ihre Einstellungen werden in einer neuen Datei gemerkt</translation>
    </message>
    <message>
        <source>the file system refused it</source>
        <translation>das Dateisystem hat es abgelehnt</translation>
    </message>
    <message>
        <source>Your settings could not be written to &quot;%1&quot;: %2. The file keeps what it held before, and the next change tries again</source>
        <translation>Ihre Einstellungen konnten nicht in „%1“ geschrieben werden: %2. Die Datei behält ihren bisherigen Inhalt, und die nächste Änderung versucht es erneut</translation>
    </message>
</context>
<context>
    <name>ui::SightNames</name>
    <message>
        <source>Clear night</source>
        <translation>Klare Nacht</translation>
    </message>
    <message>
        <source>Hazy dusk</source>
        <translation>Dunstige Dämmerung</translation>
    </message>
    <message>
        <source>Heavy swell</source>
        <translation>Schwerer Seegang</translation>
    </message>
    <message>
        <source>Harbour by day</source>
        <translation>Hafen bei Tag</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>Haze</source>
        <translation>Dunst</translation>
    </message>
    <message>
        <source>Scintillation</source>
        <translation>Szintillation</translation>
    </message>
    <message>
        <source>Swell</source>
        <translation>Seegang</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Tageslicht</translation>
    </message>
    <message>
        <source>Other lights</source>
        <translation>Andere Lichter</translation>
    </message>
    <message>
        <source>No conditions</source>
        <translation>Keine Bedingungen</translation>
    </message>
    <message>
        <source>%1 %2 %</source>
        <translation>%1 %2 %</translation>
    </message>
</context>
<context>
    <name>ui::SightWindow</name>
    <message>
        <source>No conditions</source>
        <translation>Keine Bedingungen</translation>
    </message>
    <message>
        <source>Sight conditions</source>
        <translation>Sichtbedingungen</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Bedingungen</translation>
    </message>
    <message>
        <source>A preset of the conditions, or Custom for the strengths below</source>
        <translation>Eine Vorgabe der Bedingungen, oder Eigene für die Stärken darunter</translation>
    </message>
    <message>
        <source>&amp;Conditions:</source>
        <translation>&amp;Bedingungen:</translation>
    </message>
    <message>
        <source>The lamp smaller and dimmer, down to a few pixels</source>
        <translation>Die Lampe kleiner und schwächer, bis auf wenige Pixel</translation>
    </message>
    <message>
        <source>The lamp&apos;s contrast against a hazy sky lowered, towards the threshold of seeing it</source>
        <translation>Der Kontrast der Lampe vor einem dunstigen Himmel gesenkt, bis nahe an die Sichtbarkeitsschwelle</translation>
    </message>
    <message>
        <source>The lit lamp&apos;s brightness varies at random a few times a second</source>
        <translation>Die Helligkeit der leuchtenden Lampe schwankt zufällig, einige Male pro Sekunde</translation>
    </message>
    <message>
        <source>The lamp rises and falls, and the wave line hides part of some flashes</source>
        <translation>Die Lampe hebt und senkt sich, und die Wellenlinie verdeckt einen Teil mancher Lichtblitze</translation>
    </message>
    <message>
        <source>A bright sky behind the lamp</source>
        <translation>Ein heller Himmel hinter der Lampe</translation>
    </message>
    <message>
        <source>Steady and flashing lights near the lamp, each with a lighthouse&apos;s or a harbour&apos;s characteristic</source>
        <translation>Feste und blinkende Lichter nahe der Lampe, jedes mit der Kennung eines Leuchtturms oder Hafens</translation>
    </message>
    <message>
        <source>The same seed shows the same scene again, flash for flash</source>
        <translation>Derselbe Startwert zeigt dieselbe Szene wieder, Lichtblitz für Lichtblitz</translation>
    </message>
    <message>
        <source>Seed</source>
        <translation>Startwert</translation>
    </message>
    <message>
        <source>&amp;Seed:</source>
        <translation>&amp;Startwert:</translation>
    </message>
    <message>
        <source>Caption of the field beside it</source>
        <translation>Beschriftung des Feldes daneben</translation>
    </message>
    <message>
        <source>The flashes keep their timing: only what you see of them changes.</source>
        <translation>Die Lichtblitze behalten ihr Timing: nur was Sie von ihnen sehen, ändert sich.</translation>
    </message>
    <message>
        <source>What the conditions change</source>
        <translation>Was die Bedingungen ändern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes; the conditions stay as set</source>
        <translation>Schließt; die Bedingungen bleiben wie eingestellt</translation>
    </message>
</context>
<context>
    <name>ui::SignalDrillWindow</name>
    <message>
        <source>S&amp;tart</source>
        <translation>Sta&amp;rt</translation>
    </message>
    <message>
        <source>&amp;Answer</source>
        <translation>&amp;Antworten</translation>
    </message>
    <message>
        <source>Signal meanings</source>
        <translation>Signalbedeutungen</translation>
    </message>
    <message>
        <source>Start flashes a single-letter signal: type its letter, choose its meaning, then Return. Escape ends.</source>
        <translation>Start lässt ein Einbuchstabensignal aufblitzen: Tippen Sie seinen Buchstaben, wählen Sie seine Bedeutung, dann Return. Esc beendet.</translation>
    </message>
    <message>
        <source>What to do in the drill</source>
        <translation>Was in der Übung zu tun ist</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Buchstabe</translation>
    </message>
    <message>
        <source>The letter the lamp flashed</source>
        <translation>Der Buchstabe, den die Lampe gab</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Bedeutung</translation>
    </message>
    <message>
        <source>The signal&apos;s meaning, as the Code gives it</source>
        <translation>Die Bedeutung des Signals, wie das Signalbuch sie gibt</translation>
    </message>
    <message>
        <source> WPM</source>
        <translation> WpM</translation>
    </message>
    <message>
        <source>Character speed</source>
        <translation>Zeichentempo</translation>
    </message>
    <message>
        <source>The speed each signal is flashed at</source>
        <translation>Das Tempo, mit dem jedes Signal gegeben wird</translation>
    </message>
    <message>
        <source>Start the drill</source>
        <translation>Übung starten</translation>
    </message>
    <message>
        <source>Flashes the first signal of a run</source>
        <translation>Gibt das erste Signal einer Runde</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Answers the signal with the letter and the meaning chosen</source>
        <translation>Beantwortet das Signal mit dem Buchstaben und der gewählten Bedeutung</translation>
    </message>
    <message>
        <source>Whether the last answer was right, with the Code&apos;s meaning</source>
        <translation>Ob die letzte Antwort richtig war, mit der Bedeutung laut Signalbuch</translation>
    </message>
    <message>
        <source>The run so far</source>
        <translation>Die Runde bisher</translation>
    </message>
    <message>
        <source>&amp;Letter:</source>
        <translation>&amp;Buchstabe:</translation>
    </message>
    <message>
        <source>Caption of the letter field</source>
        <translation>Beschriftung des Buchstabenfelds</translation>
    </message>
    <message>
        <source>&amp;Meaning:</source>
        <translation>Be&amp;deutung:</translation>
    </message>
    <message>
        <source>Caption of the meaning box</source>
        <translation>Beschriftung der Bedeutungsauswahl</translation>
    </message>
    <message>
        <source>Character &amp;speed:</source>
        <translation>&amp;Zeichentempo:</translation>
    </message>
    <message>
        <source>Caption of the character speed</source>
        <translation>Beschriftung des Zeichentempos</translation>
    </message>
    <message>
        <source>(choose its meaning)</source>
        <translation>(Bedeutung wählen)</translation>
    </message>
    <message>
        <source>Right: %1, %2</source>
        <translation>Richtig: %1, %2</translation>
    </message>
    <message>
        <source>The letter is right; %1 means: %2</source>
        <translation>Der Buchstabe ist richtig; %1 bedeutet: %2</translation>
    </message>
    <message>
        <source>It was %1: %2</source>
        <translation>Es war %1: %2</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%1 von %2 richtig</translation>
    </message>
</context>
<context>
    <name>ui::SignalTable</name>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Bedeutung (englisch, wie im Signalbuch)</translation>
    </message>
    <message>
        <source>Table of signals</source>
        <translation>Tabelle der Signale</translation>
    </message>
    <message>
        <source>The signals of the International Code of Signals with their meanings</source>
        <translation>Die Signale des Internationalen Signalbuchs mit ihren Bedeutungen</translation>
    </message>
    <message>
        <source>single letter</source>
        <translation>Einbuchstabensignal</translation>
    </message>
    <message>
        <source>procedure</source>
        <translation>Betriebszeichen</translation>
    </message>
    <message>
        <source>code group</source>
        <translation>Codegruppe</translation>
    </message>
</context>
<context>
    <name>ui::StatusBarText</name>
    <message>
        <source>Where sending stands</source>
        <translation>Stand des Sendens</translation>
    </message>
    <message>
        <source>Sending halts at a line break, a tab, &quot;!&quot; and the end of the text; Stop, then Start, sends again</source>
        <translation>Das Senden hält an einem Zeilenumbruch, einem Tabulator, „!“ und am Textende an; Stopp, dann Start sendet erneut</translation>
    </message>
    <message>
        <source>How fast the lamp sends at these settings</source>
        <translation>Wie schnell die Lampe mit diesen Einstellungen sendet</translation>
    </message>
    <message>
        <source>Effective speed: the standard word &quot;paris &quot; at these settings, word space included. Character speed: a dot&apos;s lit time as one unit. &quot;3 flashes a second at most&quot;: large flashes are held apart by longer gaps, which the effective speed counts</source>
        <translation>Effektives Tempo: das Normwort „paris “ mit diesen Einstellungen, Wortpause eingeschlossen. Zeichentempo: die Leuchtdauer eines Punkts als eine Einheit. „höchstens 3 Lichtblitze/s“: Große Lichtblitze werden durch längere Pausen auseinandergehalten, die das effektive Tempo mitzählt</translation>
    </message>
</context>
<context>
    <name>ui::TonePlayer</name>
    <message>
        <source>No sound device: the tone is silent.</source>
        <translation>Kein Audiogerät: Der Ton bleibt stumm.</translation>
    </message>
    <message>
        <source>The sound device would not play: the tone is silent.</source>
        <translation>Das Audiogerät spielt nicht ab: Der Ton bleibt stumm.</translation>
    </message>
</context>
<context>
    <name>ui::TrainingSession</name>
    <message>
        <source>Sending: the first character follows</source>
        <translation>Senden: Das erste Zeichen folgt</translation>
    </message>
    <message>
        <source>%1, 3 flashes a second at most</source>
        <translation>%1, höchstens 3 Lichtblitze/s</translation>
    </message>
    <message>
        <source>%1: sending keeps its speed</source>
        <translation>%1: das Senden behält sein Tempo</translation>
    </message>
    <message>
        <source>From the next character: %1</source>
        <translation>Ab dem nächsten Zeichen: %1</translation>
    </message>
</context>
<context>
    <name>ui::WpmDialog</name>
    <message>
        <source>Speed in words per minute</source>
        <translation>Tempo in Wörtern pro Minute</translation>
    </message>
    <message>
        <source>The timing these speeds give and the speeds measured on it</source>
        <translation>Die Zeiten, die diese Tempos ergeben, und die daran gemessenen Tempos</translation>
    </message>
    <message>
        <source>How fast each character is sent: a dot lasts 1200 / WPM milliseconds</source>
        <translation>Wie schnell jedes Zeichen gesendet wird: ein Punkt dauert 1200 / WpM Millisekunden</translation>
    </message>
    <message>
        <source>How fast the text goes, gaps included: lower than the character speed spreads the characters (Farnsworth spacing); empty for the character speed</source>
        <translation>Wie schnell der Text läuft, Pausen eingeschlossen: unter dem Zeichentempo rücken die Zeichen auseinander (Farnsworth-Abstände); leer für das Zeichentempo</translation>
    </message>
    <message>
        <source>Character speed</source>
        <translation>Zeichentempo</translation>
    </message>
    <message>
        <source>Effective speed</source>
        <translation>Effektives Tempo</translation>
    </message>
    <message>
        <source>&amp;Character speed (WPM, %1 to %2):</source>
        <translation>&amp;Zeichentempo (WpM, %1 bis %2):</translation>
    </message>
    <message>
        <source>&amp;Effective speed (WPM):</source>
        <translation>&amp;Effektives Tempo (WpM):</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Anwenden</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Sends at these speeds in place of Speed and Space, and closes (Return)</source>
        <translation>Sendet mit diesen Tempos statt mit Tempo und Pause und schließt (Return)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Closes and leaves the speed as it was (Escape)</source>
        <translation>Schließt und lässt das Tempo, wie es war (Esc)</translation>
    </message>
    <message>
        <source>Typing into Speed or Space, or changing Slow, goes back to them.</source>
        <translation>Eine Eingabe in Tempo oder Pause oder ein Wechsel von Träge kehrt zu ihnen zurück.</translation>
    </message>
    <message>
        <source>How to go back to Speed and Space</source>
        <translation>Wie Sie zu Tempo und Pause zurückkehren</translation>
    </message>
    <message>
        <source>Caption of the %1 field</source>
        <translation>Beschriftung des Felds %1</translation>
    </message>
    <message>
        <source>Type the speeds as numbers.</source>
        <translation>Geben Sie die Tempos als Zahlen ein.</translation>
    </message>
</context>
</TS>
