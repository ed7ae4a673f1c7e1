<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Control Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The memo to send and the controls of sending and of the lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text the lamp sends. Tab types a tab; Ctrl+Tab moves on to the buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends the memo on the lamp from its beginning (Ctrl+Return)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stops the lamp and shows the memo&apos;s text again (Escape)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empties the memo; Ctrl+Z brings the text back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lamp size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How large the lamp&apos;s circle is, or the whole lamp window as the lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Micro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lights the lamp as a circle 10 pixels across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lights the lamp as a circle 32 pixels across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>smal 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lights the lamp as a circle 100 pixels across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smal 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lights the lamp as a circle 250 pixels across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lights the lamp as a circle 500 pixels across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lights the lamp as a circle 1000 pixels across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lights the lamp as a circle 2000 pixels across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole client area of the lamp window is the lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lamp colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The colour the lamp lights in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lamp lights white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lamp lights yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lamp lights red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lamp lights green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the memo is sent: loop, backdrop, feedback, speed and spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends the memo again from its beginning after its last character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black backdrop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws the lamp on black instead of navy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows each character on the lamp window as it is sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each Speed step lasts 20 milliseconds when ticked, 10 when not</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long is four short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A long flash lasts four short ones instead of three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long = 4 x short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lamp speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The length of a short flash in Speed steps: a larger number sends slower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption of the lamp speed field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The gap between characters, in short flashes: a larger number leaves longer pauses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption of the character space field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays a click each time the lamp lights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c:\click.wav</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control panel menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The File, Random, Training and Help menus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transceiver and Check copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fills the memo with a drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons, instant copy, progress, speed and the lamp&apos;s full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting started, the code chart and the supported characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Transceiver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop, show the lesson&apos;s new character, fill the memo with the lesson&apos;s groups hidden, and start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Instant copy…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lamp flashes the lesson&apos;s characters one at a time; type each as soon as you read it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending prac&amp;tice…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key the lamp yourself with the space bar or the mouse: your keying read back, your speed and your timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Progress…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your kept results: accuracy and speed per day, accuracy per character, what each was copied as, and the lessons passed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speed in words per minute…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard &amp;rhythm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every gap inside a character lasts one dot, as learners who train by ear expect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;one while lit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A tone sounds exactly while the lamp is lit, for learning by ear as well as by eye</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tone pit&amp;ch…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Char &amp;A-Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Char A-&amp;Å</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mix of all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mix of all + &amp;æøå</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Char A-Z + N&amp;umbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Custom drill...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hide text while sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback &amp;after the character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Limit large flashes to 3 per second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remember settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Getting started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Code chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Supported characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LampWindow</name>
    <message>
        <source>Lamp window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lamp, on navy or black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The signal lamp: it lights for each short and long flash of the text being sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The character the lamp is sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lamp window menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Tools and Help menus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The control panel and full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting started, the code chart, the supported characters and the about box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Control panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Getting started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Code chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Supported characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;about Blinkora</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&lt;p style=&quot;font-size:20pt&quot;&gt;Lesson %1 brings in&lt;/p&gt;&lt;table style=&quot;font-size:60pt&quot;&gt;%2&lt;/table&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A dot lit %1 ms, %2 ms between characters, %3 ms around a word space.
%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 WPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 WPM, %2 WPM effective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tone pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pitch of the tone while lit (Hz):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed, Space, the speed in words per minute, Slow, Long, the size and colour, Black, Feedback, the Training menu&apos;s items, the flash limit, the transceiver&apos;s file and probe, and the custom drill with its Koch lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep %1 in %2, and restore them at start-up. Turning this off deletes that file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransceiverWindow</name>
    <message>
        <source>Transceiver control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads a text file into the memo and keeps sending as it grows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read from file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption of the input file field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read from file :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path of the text file read into the memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c:\bk\input.bk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads the input file into the memo once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start receiving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads the input file every Probe seconds and sends what is added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop receiving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stops reading the input file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receiver status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting, or Running while the file is read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe (sec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption of the probe field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many seconds between reads of the input file, 1 to 3600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not in use</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>toolkit::qt::dialogs</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::CodeChartWindow</name>
    <message>
        <source>The character and its flashes, drawn to scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the lamp sends for these, drawn to scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to read the chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes the code chart (Escape)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::ConfusionGrid</name>
    <message>
        <source>Copied as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How often each character sent was copied as each other, or missed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::ControlPanel</name>
    <message>
        <source>Text hidden while sending: press Stop to show it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Covers the memo&apos;s text while it is hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in force (Training &gt; Speed in words per minute); type here to use Speed and Space again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lesson is hidden: check your copy (Ctrl+K), or press Stop to show it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::CopyCheckWindow</name>
    <message>
        <source>How to check a copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What you read from the lamp; Ctrl+Return checks it. Ctrl+Tab moves on to Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compares your copy with what the lamp has sent since Start (Ctrl+Return)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last check&apos;s accuracy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last check&apos;s errors and the characters it compared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What was sent over what you typed, character by character, marked right, wrong, missed, extra or not yet copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the comparison&apos;s colours and signs mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last check&apos;s mistakes, the most frequent first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lesson&apos;s accuracy over its checks, and its pass mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes the next lesson, which adds one character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drill my mistakes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fills the memo with a drill that sends the characters you missed or confused more often</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next lesson: %1, adds %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::CopyStrip</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What you read from the lamp; Ctrl+Return checks it, Escape goes back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last check&apos;s accuracy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your copy. Ctrl+Return checks it; Escape goes back to the lamp.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to check the copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::DrillBuilderWindow</name>
    <message>
        <source>Custom drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koch &amp;lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koch lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drills the characters of a Koch lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Koch lesson whose characters are drilled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The characters of the lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>type the characters to drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drills the characters you type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characters to drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The characters the drill is made of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many characters each group holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fills the memo with a number of groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many groups the memo is filled with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fills the memo with as many groups as take so many minutes at the timing in force</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes of sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many minutes the drill lasts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which characters the drill sends more often</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why the memo was not filled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fill memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts the drill in the control panel&apos;s memo in place of its text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group &amp;length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption of the group length field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the characters to drill, or choose a lesson.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes need a timing that sends: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>check Speed and Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every character equally often</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawn more often: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::ExchangeWindow</name>
    <message>
        <source>Receive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ship calls and sends its message; you answer and copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You call the ship and send a message; the ship answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the messages come from: built in, or a file of yours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A text file of one message a line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse for a message file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chooses the file of messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the exchange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts or starts again the exchange chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the exchange stands and what to do next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The message, shown once the exchange has ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both stations&apos; signals as they pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The message as you read it; Ctrl+Return checks it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The accuracy of your copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What was sent over what you typed, character by character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names the list of message sources beside it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names the message file field beside it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names the copy field beside it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::FlashSafety</name>
    <message>
        <source>Flashing light can trigger seizures in people with photosensitive epilepsy.

The lamp is flashing over a large area faster than 3 times a second. Accessibility guidelines allow no more than three flashes in any one second over a large area; red flashes are a particular risk.

With the limit on, large flashes are held apart so that no second holds more than three: gaps grow; flashes keep their length.

What the box below shows when you close this notice is your choice. You can change it later in the control panel&apos;s Training menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Limit large flashes to 3 per second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit large flashes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holds large flashes apart so that no second holds more than three</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::GettingStartedWindow</name>
    <message>
        <source>Getting started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to take the first lesson and go on from there; Tab reaches the link to the code chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes Getting started (Escape)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::InstantCopyWindow</name>
    <message>
        <source>Instant copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lesson drawn from and what to do, or why no run began</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The right character, after a wrong key or a miss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type each character as soon as you read it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type each character as soon as you read it from the lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds to answer before a character counts as missed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run so far: right, wrong and missed, and the median time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Answer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption of the answer field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Timeout:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption of the timeout field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Type each character as soon as you read it from the lamp. Escape ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 right, %2 wrong, %3 missed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; median %1 ms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::KeepOnTopBox</name>
    <message>
        <source>Keep on &amp;top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep on top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps this window above the program&apos;s other windows</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::LampWindow</name>
    <message>
        <source>How to begin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::LessonFlow</name>
    <message>
        <source>The lesson&apos;s new characters and their flashes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::MemoEdit</name>
    <message>
        <source>A long text is shown read-only: Delete clears it, and a shorter text put into the memo can be edited</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::ProgressWindow</name>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to fill the progress charts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No checks kept yet: take a lesson (Ctrl+L) and check your copy (Ctrl+K); keep your results when asked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy and effective speed per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy per character, in Koch order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median recognition time per character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your accuracy and effective speed on each day you checked a copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How often each character was copied right, coloured by how near it is to the pass mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long you took to recognise each character in instant copy, the median of your answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent (down) and copied as (across)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons passed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lesson you are on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each lesson passed and the day it was passed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes your kept checks and per-character figures to two CSV files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effective speed (WPM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending accuracy (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending speed (WPM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day (UTC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WPM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>below 70 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>70 to 90 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90 % and above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied right (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson %1: passed on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None yet: a lesson is passed at 90 % over 100 characters or more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current lesson: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No lesson taken yet (Ctrl+L takes the next).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median recognition (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written:
%1
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::RecordKeeper</name>
    <message>
        <source>&amp;Keep my results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep your results on this computer to show your progress?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your results are no longer kept. Delete the results kept so far?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::SendingPracticeWindow</name>
    <message>
        <source>&amp;Lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold the space bar, or the left mouse button on the lamp, to light the lamp, and key the target. Escape ends the session and keeps it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a text to key, or key freely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The characters of the lesson being drilled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Five groups of the lesson&apos;s characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each mark and gap (ms), yours against its ideal at your speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to key the lamp and end the session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text to key; your keying is scored against it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts the characters of the lesson being drilled in the target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts five groups of the lesson&apos;s characters in the target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What your keying reads as, so far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The accuracy of your keying against the target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your speed in words per minute, from your own dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One piece of advice on your timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timing chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each mark and gap you keyed against its ideal length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names the target field beside it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names what your keying reads as, beside it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your speed: —</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your speed: %1 WPM (a dot of %2 ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your timing is near the standard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy: %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy: no target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ideal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::StatusBarText</name>
    <message>
        <source>Where sending stands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending halts at a line break, a tab, &quot;!&quot; and the end of the text; Stop, then Start, sends again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How fast the lamp sends at these settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effective speed: the standard word &quot;paris &quot; at these settings, word space included. Character speed: a dot&apos;s lit time as one unit. &quot;3 flashes a second at most&quot;: large flashes are held apart by longer gaps, which the effective speed counts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::TonePlayer</name>
    <message>
        <source>No sound device: the tone is silent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sound device would not play: the tone is silent.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::TrainingSession</name>
    <message>
        <source>, 3 flashes a second at most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending: the first character follows</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ui::WpmDialog</name>
    <message>
        <source>Speed in words per minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The timing these speeds give and the speeds measured on it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How fast each character is sent: a dot lasts 1200 / WPM milliseconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How fast the text goes, gaps included: lower than the character speed spreads the characters (Farnsworth spacing); empty for the character speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effective speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Character speed (WPM, %1 to %2):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Effective speed (WPM):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends at these speeds in place of Speed and Space, and closes (Return)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes and leaves the speed as it was (Escape)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typing into Speed or Space, or changing Slow, goes back to them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to go back to Speed and Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption of the %1 field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the speeds as numbers.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
