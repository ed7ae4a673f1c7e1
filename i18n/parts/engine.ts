<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation>Abstand %1 ist zu groß für Tempo %2: höchstens %3</translation>
    </message>
    <message>
        <source>Space %1 is too small for Speed %2: at least %3</source>
        <translation>Abstand %1 ist zu klein für Tempo %2: mindestens %3</translation>
    </message>
    <message>
        <source>Speed &quot;%1&quot; is not a number: enter a digit</source>
        <translation>Tempo „%1“ ist keine Zahl: Ziffer eingeben</translation>
    </message>
    <message>
        <source>Space &quot;%1&quot; is not a whole number</source>
        <translation>Abstand „%1“ ist keine ganze Zahl</translation>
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
        <translation>Abstand 0: Es wird nichts gesendet</translation>
    </message>
    <message>
        <source>Space below 0: nothing is sent</source>
        <translation>Abstand unter 0: Es wird nichts gesendet</translation>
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
        <source>The message</source>
        <translation>Die Meldung</translation>
    </message>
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
        <source>What kind of message this is</source>
        <translation>Die Art der Meldung</translation>
    </message>
    <message>
        <source>Answers %1 and closes the box</source>
        <translation>Antwortet „%1“ und schließt das Fenster</translation>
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
    <name>ui::TrainingSession</name>
    <message>
        <source>%1, 3 flashes a second at most</source>
        <translation>%1, höchstens 3 Lichtblitze/s</translation>
    </message>
    <message>
        <source>Sending: the first character follows</source>
        <translation>Senden: Das erste Zeichen folgt</translation>
    </message>
</context>
</TS>
