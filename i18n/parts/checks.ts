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
</context>
<context>
    <name>ui::CodeChartWindow</name>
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
        <source>The character and its flashes, drawn to scale</source>
        <translation>Das Zeichen und seine Lichtblitze, maßstabsgetreu gezeichnet</translation>
    </message>
    <message>
        <source>Everything else</source>
        <translation>Alles andere</translation>
    </message>
    <message>
        <source>What the lamp sends for these, drawn to scale</source>
        <translation>Was die Lampe für diese sendet, maßstabsgetreu gezeichnet</translation>
    </message>
    <message>
        <source>Code chart</source>
        <translation>Codetabelle</translation>
    </message>
    <message>
        <source>Each bar is one flash of the lamp, drawn to scale: a dot is a short flash, a dash three times as long (four times with Long = 4 x short). The flashes of a run of dots, or of dashes, follow closer together than a dot and a dash. Notes mark the few characters this lamp sends otherwise than standard Morse.</source>
        <translation>Jeder Balken ist ein Lichtblitz der Lampe, maßstabsgetreu gezeichnet: ein Punkt ist ein kurzer Lichtblitz, ein Strich dreimal so lang (viermal mit „Lang = 4 x kurz“). Die Lichtblitze einer Folge von Punkten oder von Strichen folgen dichter aufeinander als ein Punkt und ein Strich. Anmerkungen kennzeichnen die wenigen Zeichen, die diese Lampe anders als Standard-Morse sendet.</translation>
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
        <translation>Schließt die Codetabelle (Escape)</translation>
    </message>
</context>
<context>
    <name>ui::CopyCheckWindow</name>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Check copy</source>
        <translation>Mitschrift prüfen</translation>
    </message>
    <message>
        <source>Type what you read from the lamp, then press Check (Ctrl+Return). It compares your copy with what the lamp has sent since Start; you can check at any time.</source>
        <translation>Tippen Sie, was Sie von der Lampe gelesen haben, und drücken Sie „Prüfen“ (Ctrl+Return). Ihre Mitschrift wird mit dem verglichen, was die Lampe seit Start gesendet hat; Sie können jederzeit prüfen.</translation>
    </message>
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
        <translation>Was Sie von der Lampe gelesen haben; Ctrl+Return prüft es. Ctrl+Tab geht weiter zu „Prüfen“</translation>
    </message>
    <message>
        <source>Compares your copy with what the lamp has sent since Start (Ctrl+Return)</source>
        <translation>Vergleicht Ihre Mitschrift mit dem, was die Lampe seit Start gesendet hat (Ctrl+Return)</translation>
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
        <source>The lesson&apos;s accuracy over its checks, and its pass mark</source>
        <translation>Die Genauigkeit der Lektion über ihre Prüfungen und ab wann sie bestanden ist</translation>
    </message>
    <message>
        <source>Takes the next lesson, which adds one character</source>
        <translation>Beginnt die nächste Lektion, die ein Zeichen hinzufügt</translation>
    </message>
    <message>
        <source>&amp;Drill my mistakes</source>
        <translation>Meine &amp;Fehler üben</translation>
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
        <source>Lesson %1: %2 % over %3 characters (pass: %4 % over %5)</source>
        <translation>Lektion %1: %2 % bei %3 Zeichen (bestanden ab %4 % bei %5)</translation>
    </message>
    <message>
        <source>&amp;Next lesson: %1, adds &quot;%2&quot;</source>
        <translation>&amp;Nächste Lektion: %1, neu „%2“</translation>
    </message>
    <message>
        <source>Next lesson: %1, adds %2</source>
        <translation>Nächste Lektion: %1, fügt %2 hinzu</translation>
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
        <source>Group &amp;length</source>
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
        <translation>prüfen Sie Tempo und Abstand</translation>
    </message>
    <message>
        <source>The drill</source>
        <translation>Die Übung</translation>
    </message>
    <message>
        <source>Every character equally often</source>
        <translation>Jedes Zeichen gleich oft</translation>
    </message>
    <message>
        <source>Drawn more often: %1</source>
        <translation>Öfter dabei: %1</translation>
    </message>
</context>
<context>
    <name>ui::GettingStartedWindow</name>
    <message>
        <source>&lt;h2&gt;Getting started&lt;/h2&gt;&lt;p&gt;Blinkora teaches you to read Morse code from a signal lamp. The lamp is the small striped circle in the main window: it lights up for every dot and dash.&lt;/p&gt;&lt;ol&gt;&lt;li&gt;&lt;p&gt;&lt;b&gt;Open the control panel&lt;/b&gt;: Tools &amp;gt; Control panel. It holds the text to send, Start and Stop, the lamp&apos;s size and colour, and the Training menu; the keys below work in the control panel.&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;&lt;b&gt;Take lesson 1&lt;/b&gt;: Training &amp;gt; Next lesson (Ctrl+L). It stops any sending, introduces the lesson&apos;s new character, fills the memo with the lesson&apos;s groups (hidden, so you cannot read them there) and starts the lamp.&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;&lt;b&gt;Read blind and write down what you see&lt;/b&gt;: watch the lamp, not the memo. Write each character as soon as you recognise it; when one escapes you, leave it out and go on with the next.&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;&lt;b&gt;Check your copy&lt;/b&gt;: Ctrl+K opens Check copy. Type what you wrote down and press Ctrl+Return: it shows your score and your most frequent mistakes.&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;&lt;b&gt;Go on to the next lesson&lt;/b&gt; when your score passes 90 %: Training &amp;gt; Next lesson adds one new character. Below 90 %, take the same lesson again.&lt;/p&gt;&lt;/li&gt;&lt;/ol&gt;&lt;h3&gt;Speed and the screen&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;p&gt;Training &amp;gt; Speed in words per minute&amp;hellip; (Ctrl+M) sets how fast the lamp sends.&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;F11 shows the lamp full screen; Escape or F11 again returns to the window.&lt;/p&gt;&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;The code&lt;/h3&gt;&lt;p&gt;Help &amp;gt; &lt;a href=&quot;#code-chart&quot;&gt;Code chart&lt;/a&gt; shows every character the lamp sends with its dots and dashes, and the few it sends otherwise than standard Morse.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Erste Schritte&lt;/h2&gt;&lt;p&gt;Mit Blinkora lernen Sie, Morsezeichen von einer Signallampe abzulesen. Die Lampe ist der kleine gestreifte Kreis im Hauptfenster: Sie leuchtet bei jedem Punkt und Strich auf.&lt;/p&gt;&lt;ol&gt;&lt;li&gt;&lt;p&gt;&lt;b&gt;Bedienfeld öffnen&lt;/b&gt;: Extras &amp;gt; Bedienfeld. Dort sind der zu sendende Text, Start und Stopp, Größe und Farbe der Lampe und das Menü Training; die Tasten unten wirken im Bedienfeld.&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;&lt;b&gt;Lektion 1 nehmen&lt;/b&gt;: Training &amp;gt; Nächste Lektion (Ctrl+L). Das beendet jedes Senden, stellt das neue Zeichen der Lektion vor, füllt das Textfeld mit ihren Gruppen (verdeckt, damit Sie sie dort nicht lesen) und startet die Lampe.&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;&lt;b&gt;Blind lesen und mitschreiben&lt;/b&gt;: Schauen Sie auf die Lampe, nicht auf das Textfeld. Schreiben Sie jedes Zeichen auf, sobald Sie es erkennen; entgeht Ihnen eines, lassen Sie es aus und machen Sie mit dem nächsten weiter.&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;&lt;b&gt;Mitschrift prüfen&lt;/b&gt;: Ctrl+K öffnet „Mitschrift prüfen“. Tippen Sie ein, was Sie aufgeschrieben haben, und drücken Sie Ctrl+Return: Sie sehen Ihr Ergebnis und Ihre häufigsten Fehler.&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;&lt;b&gt;Weiter zur nächsten Lektion&lt;/b&gt;, sobald Ihr Ergebnis über 90 % liegt: Training &amp;gt; Nächste Lektion fügt ein neues Zeichen hinzu. Unter 90 % wiederholen Sie die Lektion.&lt;/p&gt;&lt;/li&gt;&lt;/ol&gt;&lt;h3&gt;Tempo und Bildschirm&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;p&gt;Training &amp;gt; Tempo in Wörtern pro Minute&amp;hellip; (Ctrl+M) bestimmt, wie schnell die Lampe sendet.&lt;/p&gt;&lt;/li&gt;&lt;li&gt;&lt;p&gt;F11 zeigt die Lampe im Vollbild; Escape oder erneut F11 kehrt zum Fenster zurück.&lt;/p&gt;&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Der Code&lt;/h3&gt;&lt;p&gt;Hilfe &amp;gt; &lt;a href=&quot;#code-chart&quot;&gt;Codetabelle&lt;/a&gt; zeigt jedes Zeichen, das die Lampe sendet, mit seinen Punkten und Strichen, und die wenigen, die sie anders als Standard-Morse sendet.&lt;/p&gt;</translation>
    </message>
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
        <translation>Schließt „Erste Schritte“ (Escape)</translation>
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
        <translation>Sendet mit diesen Tempos statt mit Tempo und Abstand und schließt (Return)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Closes and leaves the speed as it was (Escape)</source>
        <translation>Schließt und lässt das Tempo, wie es war (Escape)</translation>
    </message>
    <message>
        <source>Typing into Speed or Space, or changing Slow, goes back to them.</source>
        <translation>Eine Eingabe in Tempo oder Abstand oder ein Wechsel von Langsam kehrt zu ihnen zurück.</translation>
    </message>
    <message>
        <source>How to go back to Speed and Space</source>
        <translation>Wie Sie zu Tempo und Abstand zurückkehren</translation>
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
