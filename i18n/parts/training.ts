<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <source>The training record cannot be used: %1</source>
        <translation>Das Trainingsprotokoll kann nicht verwendet werden: %1</translation>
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
</context>
<context>
    <name>ui::ConfusionGrid</name>
    <message>
        <source>missed</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>Copied as</source>
        <translation>Mitgeschrieben als</translation>
    </message>
    <message>
        <source>How often each character sent was copied as each other, or missed</source>
        <translation>Wie oft jedes gesendete Zeichen als jedes andere mitgeschrieben wurde oder fehlte</translation>
    </message>
</context>
<context>
    <name>ui::ExchangeWindow</name>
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
        <translation>Tippen Sie die gelesene Nachricht, dann Ctrl+Return.</translation>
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
        <source>The message as you read it; Ctrl+Return checks it</source>
        <translation>Die Nachricht, wie Sie sie lesen; Ctrl+Return prüft sie</translation>
    </message>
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
        <source>&amp;Messages:</source>
        <translation>&amp;Nachrichten:</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>Date&amp;i:</translation>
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
        <source>&amp;Copy:</source>
        <translation>&amp;Mitschrift:</translation>
    </message>
    <message>
        <source>Names the copy field beside it</source>
        <translation>Benennt das Mitschriftfeld daneben</translation>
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
        <source>%1 right, %2 wrong, %3 missed; median %4 ms</source>
        <translation>%1 richtig, %2 falsch, %3 verpasst; Median %4 ms</translation>
    </message>
    <message>
        <source>%1 right, %2 wrong, %3 missed</source>
        <translation>%1 richtig, %2 falsch, %3 verpasst</translation>
    </message>
</context>
<context>
    <name>ui::ProgressWindow</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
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
        <translation>Noch keine Prüfungen behalten: Nehmen Sie eine Lektion (Ctrl+L) und prüfen Sie Ihre Mitschrift (Ctrl+K); behalten Sie Ihre Ergebnisse, wenn Sie gefragt werden.</translation>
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
        <source>MMM d</source>
        <extracomment>The days&apos; labels along the axis, as QDateTime formats them (&quot;May 1&quot;).</extracomment>
        <translation>d. MMM</translation>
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
        <source>below 70 %</source>
        <translation>unter 70 %</translation>
    </message>
    <message>
        <source>70 to 90 %</source>
        <translation>70 bis 90 %</translation>
    </message>
    <message>
        <source>90 % and above</source>
        <translation>90 % und mehr</translation>
    </message>
    <message>
        <source>Copied right (%)</source>
        <translation>Richtig mitgeschrieben (%)</translation>
    </message>
    <message>
        <source>Lesson %1: passed on %2</source>
        <translation>Lektion %1: bestanden am %2</translation>
    </message>
    <message>
        <source>None yet: a lesson is passed at 90 % over 100 characters or more.</source>
        <translation>Noch keine: Eine Lektion ist mit 90 % über 100 Zeichen oder mehr bestanden.</translation>
    </message>
    <message>
        <source>Current lesson: %1</source>
        <translation>Aktuelle Lektion: %1</translation>
    </message>
    <message>
        <source>No lesson taken yet (Ctrl+L takes the next).</source>
        <translation>Noch keine Lektion begonnen (Ctrl+L beginnt die nächste).</translation>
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
</context>
<context>
    <name>ui::RecordKeeper</name>
    <message>
        <source>&amp;Keep my results</source>
        <translation>Meine Ergebnisse &amp;behalten</translation>
    </message>
    <message>
        <source>Keep your results on this computer to show your progress?</source>
        <translation>Ihre Ergebnisse auf diesem Computer behalten, um Ihren Fortschritt zu zeigen?</translation>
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
        <translation>Tippen Sie einen Text zum Geben, oder geben Sie frei</translation>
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
        <source>Your speed in words per minute, from your own dot</source>
        <translation>Ihr Tempo in Wörtern pro Minute, nach Ihrem eigenen Punkt</translation>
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
</TS>
