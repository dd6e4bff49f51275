<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Marbellan::AboutBox</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>By the Marbellan team</source>
        <translation>Vom Marbellan-Team</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <extracomment>Starts the desktop&apos;s system-information tool; the button is small.</extracomment>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Die Systeminformationen sind zurzeit nicht verfügbar.</translation>
    </message>
    <message>
        <source>Warning: this program is protected by copyright law and licensed under the MIT License. Every copy, whole or in substantial part, must keep its copyright notice and licence text.</source>
        <translation>Warnung: Dieses Programm ist urheberrechtlich geschützt und steht unter der MIT-Lizenz. Jede Kopie, ganz oder in wesentlichen Teilen, muss den Urheberrechtsvermerk und den Lizenztext enthalten.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>How a screen reader joins two lines of the About box, %1 the lines before, %2 the next.</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>Marbellan::BoardAccessible</name>
    <message>
        <source>colour 1</source>
        <translation>Farbe 1</translation>
    </message>
    <message>
        <source>colour 2</source>
        <translation>Farbe 2</translation>
    </message>
    <message>
        <source>colour 3</source>
        <translation>Farbe 3</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A cell&apos;s name when it holds no tile.</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What a screen reader says of the board as a whole, which has no name.</extracomment>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>The board is clear: %1 bonus points.</source>
        <translation>Das Spielfeld ist leer: %1 Bonuspunkte.</translation>
    </message>
    <message>
        <source>One column closed up.</source>
        <translation>Eine leere Spalte ist weggefallen.</translation>
    </message>
    <message numerus="yes">
        <source>%n columns closed up.</source>
        <translation>
            <numerusform>%n leere Spalte ist weggefallen.</numerusform>
            <numerusform>%n leere Spalten sind weggefallen.</numerusform>
        </translation>
    </message>
    <message>
        <source>One tile left.</source>
        <translation>Noch ein Stein übrig.</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles left.</source>
        <translation>
            <numerusform>Noch %n Stein übrig.</numerusform>
            <numerusform>Noch %n Steine übrig.</numerusform>
        </translation>
    </message>
    <message>
        <source>New game, score %1.</source>
        <extracomment>Told on the cell under the key cursor when a game starts; %1 is the score, 0.</extracomment>
        <translation>Neues Spiel, %1 Punkte.</translation>
    </message>
    <message>
        <source>Left edge.</source>
        <extracomment>An arrow key or a jump stopped by the left edge of the board.</extracomment>
        <translation>Linker Rand.</translation>
    </message>
    <message>
        <source>Right edge.</source>
        <extracomment>An arrow key or a jump stopped by the right edge of the board.</extracomment>
        <translation>Rechter Rand.</translation>
    </message>
    <message>
        <source>Top edge.</source>
        <extracomment>An arrow key or a jump stopped by the top edge of the board.</extracomment>
        <translation>Oberer Rand.</translation>
    </message>
    <message>
        <source>Bottom edge.</source>
        <extracomment>An arrow key or a jump stopped by the bottom edge of the board.</extracomment>
        <translation>Unterer Rand.</translation>
    </message>
    <message>
        <source>Nothing removed: the cell is empty.</source>
        <extracomment>Space or Enter on an empty cell.</extracomment>
        <translation>Nichts entfernt: Hier liegt kein Stein.</translation>
    </message>
    <message>
        <source>Nothing removed.</source>
        <extracomment>Space or Enter on a single tile; the cell&apos;s description then says why.</extracomment>
        <translation>Nichts entfernt.</translation>
    </message>
    <message>
        <source>Column %1, row %2</source>
        <extracomment>The end of every cell&apos;s description: its column (1 to 15) and row (1 to 10).</extracomment>
        <translation>Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <source>Hint: the largest group.</source>
        <extracomment>Told on the cell the hint moved the key cursor to; its group follows.</extracomment>
        <translation>Tipp: die größte Gruppe.</translation>
    </message>
    <message>
        <source>Hint: %1 at column %2, row %3.</source>
        <extracomment>%1 is the colour of the hinted group, %2 and %3 its column and row.</extracomment>
        <translation>Tipp: %1 in Spalte %2, Zeile %3.</translation>
    </message>
    <message>
        <source>blue</source>
        <extracomment>The blue ringed planet, in one word, as a cell&apos;s name.</extracomment>
        <translation>blau</translation>
    </message>
    <message>
        <source>orange</source>
        <extracomment>The banded orange giant, in one word, as a cell&apos;s name.</extracomment>
        <translation>orange</translation>
    </message>
    <message>
        <source>moon</source>
        <extracomment>The pale cratered moon, in one word, as a cell&apos;s name.</extracomment>
        <translation>Mond</translation>
    </message>
    <message>
        <source>Score %1.</source>
        <extracomment>The score now, after a move or in the summary.</extracomment>
        <translation>Punktestand %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n removed, plus %1.</source>
        <extracomment>Said first after a move; %n is at least 2, %1 what the move scores.</extracomment>
        <translation>
            <numerusform>%n entfernt, plus %1.</numerusform>
            <numerusform>%n entfernt, plus %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Single tile.</source>
        <extracomment>A tile with no neighbour of its colour, which cannot be removed.</extracomment>
        <translation>Einzelner Stein.</translation>
    </message>
    <message numerus="yes">
        <source>Group of %n, scores %1.</source>
        <extracomment>%n is the group&apos;s size, at least 2; %1 what removing it scores.</extracomment>
        <translation>
            <numerusform>Gruppe aus %n, bringt %1.</numerusform>
            <numerusform>Gruppe aus %n, bringt %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n empty</source>
        <extracomment>In a row or column read aloud, and in the summary: %n empty cells side by side. Spoken; where a speech engine would read &apos;1&apos; in the wrong gender, write the word for one (une, una, uma, ein, jedno) in the singular form.</extracomment>
        <translation>
            <numerusform>ein leeres</numerusform>
            <numerusform>%n leere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of colour %1</source>
        <extracomment>In a row or column read aloud, and in the summary: %n tiles of colour %1 side by side. Spoken; where a speech engine would read &apos;1&apos; in the wrong gender, write the word for one (une, una, uma, ein, jedno) in the singular form.</extracomment>
        <translation>
            <numerusform>einer in Farbe %1</numerusform>
            <numerusform>%n in Farbe %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blue</source>
        <extracomment>In a row or column read aloud, and in the summary: %n blue planets side by side. Spoken; where a speech engine would read &apos;1&apos; in the wrong gender, write the word for one (une, una, uma, ein, jedno) in the singular form.</extracomment>
        <translation>
            <numerusform>ein blauer</numerusform>
            <numerusform>%n blaue</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n orange</source>
        <extracomment>In a row or column read aloud, and in the summary: %n orange giants side by side. Spoken; where a speech engine would read &apos;1&apos; in the wrong gender, write the word for one (une, una, uma, ein, jedno) in the singular form.</extracomment>
        <translation>
            <numerusform>ein orangefarbener</numerusform>
            <numerusform>%n orange</numerusform>
        </translation>
    </message>
    <message>
        <source>1 moon</source>
        <extracomment>In a row or column read aloud, and in the summary: one moon between other colours or empty cells. Spoken; where a speech engine would read &apos;1&apos; in the wrong gender, write the word for one (une, una, uma, ein) instead of the digit.</extracomment>
        <translation>ein Mond</translation>
    </message>
    <message numerus="yes">
        <source>%n moons</source>
        <extracomment>In a row or column read aloud, and in the summary: %n moons side by side. Spoken; where a speech engine would read &apos;1&apos; in the wrong gender, write the word for one (une, una, uma, ein, jedno) in the singular form.</extracomment>
        <translation>
            <numerusform>ein Mond</numerusform>
            <numerusform>%n Monde</numerusform>
        </translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <extracomment>The C key: %1 is the column (1 to 15), %2 its runs from the top.</extracomment>
        <translation>Spalte %1: %2.</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <extracomment>The R key: %1 is the row (1 to 10), %2 its runs from the left.</extracomment>
        <translation>Zeile %1: %2.</translation>
    </message>
    <message>
        <source>Columns: %1.</source>
        <extracomment>In the summary: how many columns still hold a tile.</extracomment>
        <translation>Spalten: %1.</translation>
    </message>
    <message>
        <source>No groups left.</source>
        <extracomment>Tab on a board where no group can be removed.</extracomment>
        <translation>Keine Gruppen mehr.</translation>
    </message>
    <message>
        <source>Back to the largest group.</source>
        <extracomment>Tab past the smallest group, back to the first.</extracomment>
        <translation>Wieder die größte Gruppe.</translation>
    </message>
    <message>
        <source>Back to the smallest group.</source>
        <extracomment>Shift+Tab past the largest group, back to the last.</extracomment>
        <translation>Wieder die kleinste Gruppe.</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <extracomment>In a row or column read aloud: a run (%1, such as &quot;2 moons&quot;) and the column or row it starts at (%2). Keep it as short as the English; it is said after every run but the first.</extracomment>
        <translation>%1 ab %2</translation>
    </message>
    <message>
        <source>The board is clear.</source>
        <extracomment>The B and S keys on a board with no tile left.</extracomment>
        <translation>Das Spielfeld ist leer.</translation>
    </message>
    <message>
        <source>%1, %2 at column %3, row %4</source>
        <extracomment>The G key, one group of the list: %1 its rank (1 to 9, the key that goes there), %2 its size and colour (such as &quot;12 blue&quot;), %3 and %4 the column and row of its first tile.</extracomment>
        <translation>%1, %2 in Spalte %3, Zeile %4</translation>
    </message>
    <message>
        <source>Groups: %1.</source>
        <extracomment>The G key: %1 is the list of groups, largest first, each with its rank.</extracomment>
        <translation>Gruppen: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n more.</source>
        <extracomment>The G key, after the first nine groups: how many more there are (%n at least 1, the word for one in the singular form where a speech engine would read &apos;1&apos; in the wrong gender for &quot;group&quot;).</extracomment>
        <translation>
            <numerusform>Eine weitere.</numerusform>
            <numerusform>%n weitere.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only one group.</source>
        <extracomment>A key 2 to 9 on a board with a single group.</extracomment>
        <translation>Nur eine Gruppe.</translation>
    </message>
    <message numerus="yes">
        <source>Only %n groups.</source>
        <extracomment>A key 1 to 9 beyond the last group: %n groups (at least 2) is all there is.</extracomment>
        <translation>
            <numerusform>Nur %n Gruppen.</numerusform>
            <numerusform>Nur %n Gruppen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 gone</source>
        <extracomment>The W key: colour %1 would have no tile left.</extracomment>
        <translation>%1: keiner mehr</translation>
    </message>
    <message>
        <source>%1 %2, up from %3</source>
        <extracomment>The W key: the largest group of colour %1 would have %2 tiles, more than the %3 it has now.</extracomment>
        <translation>%1 %2, vorher %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The W key: the largest group of colour %1 would have %2 tiles.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Removing it scores %1, score %2.</source>
        <extracomment>The W key, first: what removing the current group would score (%1) and the score after it (%2).</extracomment>
        <translation>Entfernen bringt %1, Punktestand %2.</translation>
    </message>
    <message>
        <source>The board would be clear.</source>
        <extracomment>The W key, when removing the group would clear the board.</extracomment>
        <translation>Das Spielfeld wäre leer.</translation>
    </message>
    <message>
        <source>Then no more moves.</source>
        <extracomment>The W key, when removing the group would leave no group to remove.</extracomment>
        <translation>Danach keine Züge mehr.</translation>
    </message>
    <message>
        <source>Then largest: %1.</source>
        <extracomment>The W key, after the points: %1 is the largest group of each colour after the removal, such as &quot;blue 14, up from 9; orange 5; moon 6&quot;.</extracomment>
        <translation>Danach am größten: %1.</translation>
    </message>
    <message>
        <source>Nothing to remove: the cell is empty.</source>
        <extracomment>The W key on an empty cell.</extracomment>
        <translation>Nichts zu entfernen: Hier liegt kein Stein.</translation>
    </message>
    <message>
        <source>Nothing to remove.</source>
        <extracomment>The W key on a single tile; the cell&apos;s description then says &quot;Single tile.&quot;.</extracomment>
        <translation>Nichts zu entfernen.</translation>
    </message>
    <message>
        <source>Joins %1 to %2, from %3.</source>
        <extracomment>The J key, told before the group it went to and its place: removing that group would make the largest group of colour %1 (a colour&apos;s name, such as &quot;blue&quot;) %2 tiles, up from the %3 it has now. Keep it as short as the English.</extracomment>
        <translation>%1 wächst auf %2, vorher %3.</translation>
    </message>
    <message>
        <source>Nothing grows %1.</source>
        <extracomment>The J key when no removal would make the largest group of colour %1 (a colour&apos;s name, such as &quot;blue&quot;) any larger; the key cursor stays.</extracomment>
        <translation>%1 wächst nicht.</translation>
    </message>
    <message>
        <source>Keys: arrows, step a cell; Shift and an arrow, next colour; Home, End, the row&apos;s first and last tile; Page Up, the column&apos;s top tile; Page Down, the bottom row; Tab, Shift Tab, next group, from the largest after a move, a removal, the hint or a new game, not after a read; 1 to 9, the group of that rank; R, row; C, column; Shift R, Shift C, next row, next column; B, the board; S, summary; G, groups; W, what removing would do; J, the removal that most grows the colour J keeps, at first this cell&apos;s, again for the next; Shift J, the next colour; H, hint; Space, Enter, remove the group; F1, this list. Where Am I repeats the cell.</source>
        <extracomment>The F1 key on the board, only ever heard. Name the keys as the keyboards of your language print them, each followed by a comma, so a speech engine says the key&apos;s name. Where Am I is the screen reader&apos;s own command.</extracomment>
        <translation>Tasten: Pfeile, ein Feld weiter; Umschalt und Pfeil, nächste Farbe; Pos1, Ende, erster und letzter Stein der Zeile; Bild auf, oberster Stein der Spalte; Bild ab, unterste Zeile; Tab, Umschalt Tab, nächste Gruppe, ab der größten nach einem Schritt, einem Entfernen, dem Tipp oder einem neuen Spiel, nicht nach dem Vorlesen; 1 bis 9, die Gruppe auf diesem Platz; R, Zeile; C, Spalte; Umschalt R, Umschalt C, nächste Zeile, nächste Spalte; B, das Spielfeld; S, Übersicht; G, Gruppen; W, was das Entfernen bewirkt; J, wo die von J behaltene Farbe am meisten wächst, zuerst die dieses Felds, nochmals das nächste; Umschalt J, nächste Farbe; H, Tipp; Leertaste, Eingabe, Gruppe entfernen; F1, diese Liste. Wo bin ich wiederholt das Feld.</translation>
    </message>
</context>
<context>
    <name>Marbellan::HighScoreWindow</name>
    <message>
        <source>High Score Table</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset Scores</source>
        <extracomment>Puts the ten default entries back; the button is small.</extracomment>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Your score has left the high-score table meanwhile, so your name was not stored.</source>
        <translation>Ihr Ergebnis ist inzwischen aus der Bestenliste gefallen, daher wurde Ihr Name nicht gespeichert.</translation>
    </message>
    <message>
        <source>Place %1: no name, score %2.</source>
        <extracomment>What a screen reader says of a row of the table whose name is empty: %1 the place, %2 the score.</extracomment>
        <translation>Platz %1: ohne Namen, Punkte %2.</translation>
    </message>
    <message>
        <source>Place %1: %2, score %3.</source>
        <extracomment>What a screen reader says of a row of the table: %1 the place, %2 the name, %3 the score.</extracomment>
        <translation>Platz %1: %2, Punkte %3.</translation>
    </message>
    <message>
        <source>Place %1, score %2: type your name, then press Tab and Space for OK.</source>
        <translation>Platz %1, Punktestand %2: Geben Sie Ihren Namen ein und drücken Sie dann Tab und die Leertaste, um OK zu wählen.</translation>
    </message>
    <message>
        <source>The high-score table is back to its ten default entries.</source>
        <translation>Die Bestenliste enthält wieder ihre zehn Standardeinträge.</translation>
    </message>
</context>
<context>
    <name>Marbellan::IniWriter</name>
    <message>
        <source></source>
        <comment>The reasons complete &quot;Marbellan could not save its settings: &lt;reason&gt;, so &lt;file&gt; was left unchanged.&quot;; a line is counted from 1 at the top of the file.</comment>
        <translation></translation>
    </message>
    <message>
        <source>the text for %1 cannot be stored</source>
        <translation>Der Text für %1 lässt sich nicht speichern</translation>
    </message>
    <message>
        <source>the value on line %1 runs on into the lines after it</source>
        <translation>Der Wert in Zeile %1 setzt sich in den folgenden Zeilen fort</translation>
    </message>
    <message>
        <source>line %1 would read differently after the change</source>
        <translation>Zeile %1 würde nach der Änderung anders gelesen werden</translation>
    </message>
</context>
<context>
    <name>Marbellan::MainWindow</name>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Load Theme...</source>
        <translation>&amp;Design laden...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Bestenliste...</translation>
    </message>
    <message>
        <source>&amp;About Marbellan...</source>
        <translation>&amp;Über Marbellan...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>&amp;Punkte</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The caption beside the score, in a panel 40 pixels wide: the shortest word.</extracomment>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; could not be loaded: %2.

The built-in theme is used instead.</source>
        <translation>Das Design „%1“ konnte nicht geladen werden: %2.

Stattdessen wird das eingebaute Design verwendet.</translation>
    </message>
    <message>
        <source>Select Theme</source>
        <translation>Design auswählen</translation>
    </message>
    <message>
        <source>(*.BMP)</source>
        <translation>(*.BMP)</translation>
    </message>
    <message>
        <source>You Have Won !</source>
        <translation>Sie haben gewonnen!</translation>
    </message>
    <message>
        <source>No more moves !</source>
        <translation>Keine Züge mehr möglich!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spiel beendet</translation>
    </message>
</context>
<context>
    <name>Marbellan::ScorePanel</name>
    <message>
        <source>Score: %1</source>
        <extracomment>What a screen reader reads of the score panel; %1 is the score.</extracomment>
        <translation>Punkte: %1</translation>
    </message>
</context>
<context>
    <name>Marbellan::SettingsFile</name>
    <message>
        <source></source>
        <comment>The short reasons complete &quot;Marbellan could not save its settings: &lt;reason&gt;&quot; or &quot;Marbellan could not read its settings: &lt;reason&gt;, so its defaults are used.&quot;</comment>
        <translation></translation>
    </message>
    <message>
        <source>%1 could not be read (%2)</source>
        <translation>%1 konnte nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>%1 is not a file on disk (it holds other than its size says)</source>
        <translation>%1 ist keine gewöhnliche Datei (sie enthält etwas anderes, als ihre Größe angibt)</translation>
    </message>
    <message>
        <source>%1 is too large (%2, more than the %3 a settings file may hold)</source>
        <translation>%1 ist zu groß (%2, mehr als die %3, die eine Einstellungsdatei haben darf)</translation>
    </message>
    <message>
        <source>%1 is not a file but a folder</source>
        <translation>%1 ist keine Datei, sondern ein Ordner</translation>
    </message>
    <message>
        <source>%1 is not a file but a pipe</source>
        <translation>%1 ist keine Datei, sondern eine Pipe</translation>
    </message>
    <message>
        <source>%1 is not a file but a device</source>
        <translation>%1 ist keine Datei, sondern ein Gerät</translation>
    </message>
    <message>
        <source>%1 is not a file but a socket</source>
        <translation>%1 ist keine Datei, sondern ein Socket</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>the path %1 is longer than the system allows</source>
        <translation>Der Pfad %1 ist länger, als das System erlaubt</translation>
    </message>
    <message>
        <source>%1 kept changing while it was read (another program is writing it)</source>
        <translation>%1 hat sich beim Lesen immer wieder geändert (ein anderes Programm schreibt gerade hinein)</translation>
    </message>
</context>
<context>
    <name>Marbellan::SettingsStore</name>
    <message>
        <source>Marbellan could not read its settings: %1, so its defaults are used.</source>
        <translation>Marbellan konnte seine Einstellungen nicht lesen: %1. Es gelten daher die Voreinstellungen.</translation>
    </message>
    <message>
        <source>the folder %1 could not be made.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>%1, so it was left unchanged.</source>
        <translation>%1, daher blieb die Datei unverändert.</translation>
    </message>
    <message>
        <source>%1, so %2 was left unchanged.</source>
        <translation>%1, daher blieb %2 unverändert.</translation>
    </message>
    <message>
        <source>Marbellan could not save its settings: %1</source>
        <translation>Marbellan konnte seine Einstellungen nicht speichern: %1</translation>
    </message>
    <message>
        <source></source>
        <comment>The short reasons complete &quot;Marbellan could not save its settings: &lt;reason&gt;&quot; or &quot;Marbellan could not read its settings: &lt;reason&gt;, so its defaults are used.&quot;</comment>
        <translation></translation>
    </message>
    <message>
        <source>the change would make %1 larger than the %2 a settings file may hold, so it was left unchanged.</source>
        <translation>Durch die Änderung würde %1 größer als die %2, die eine Einstellungsdatei haben darf, daher blieb die Datei unverändert.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>%1 could not be written (%2).</source>
        <translation>%1 konnte nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>the lock file %1 is a folder</source>
        <translation>Die Sperrdatei %1 ist ein Ordner</translation>
    </message>
    <message>
        <source>the lock file %1 is a link to %2, which does not exist</source>
        <translation>Die Sperrdatei %1 ist eine Verknüpfung auf %2, doch dieses Ziel gibt es nicht</translation>
    </message>
    <message>
        <source>the lock file %1 is a link to %2, not a file of its own</source>
        <translation>Die Sperrdatei %1 ist eine Verknüpfung auf %2 und keine eigene Datei</translation>
    </message>
    <message>
        <source>the lock file %1 is not a file</source>
        <translation>Die Sperrdatei %1 ist keine Datei</translation>
    </message>
    <message>
        <source>the lock file %1 belongs to another user</source>
        <translation>Die Sperrdatei %1 gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be looked at (%2)</source>
        <translation>Die Sperrdatei %1 lässt sich nicht prüfen (%2)</translation>
    </message>
    <message>
        <source>no lock file can be made in the folder %1 (%2)</source>
        <translation>Im Ordner %1 lässt sich keine Sperrdatei anlegen (%2)</translation>
    </message>
    <message>
        <source>the lock file %1 could not be made (%2)</source>
        <translation>Die Sperrdatei %1 ließ sich nicht anlegen (%2)</translation>
    </message>
    <message>
        <source>the lock file %1 could not be made</source>
        <translation>Die Sperrdatei %1 ließ sich nicht anlegen</translation>
    </message>
    <message>
        <source>another running Marbellan kept %1 locked</source>
        <translation>%1 war von einer anderen laufenden Marbellan-Instanz gesperrt</translation>
    </message>
    <message>
        <source>the lock file %1 is no lock: at %2 it is far larger than any lock</source>
        <translation>Die Sperrdatei %1 ist keine Sperre: Mit %2 ist sie weit größer als jede Sperre</translation>
    </message>
    <message>
        <source>the lock file %1 may be left by a copy of Marbellan that has ended, and this file system offers no locks to take it over with; if no Marbellan is running, remove it</source>
        <translation>Die Sperrdatei %1 stammt womöglich von einer beendeten Marbellan-Instanz, und dieses Dateisystem bietet keine Sperren, mit denen sie sich übernehmen ließe; wenn kein Marbellan läuft, löschen Sie sie</translation>
    </message>
    <message>
        <source>the lock file %1 is being made by another Marbellan, or was left empty by one that has ended, which is judged when it is %2 seconds old</source>
        <translation>Die Sperrdatei %1 wird gerade von einer anderen Marbellan-Instanz angelegt oder wurde von einer beendeten leer zurückgelassen, was sich erst zeigt, wenn sie %2 Sekunden alt ist</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be read</source>
        <translation>Die Sperrdatei %1 ist nicht lesbar</translation>
    </message>
    <message>
        <source>the folder %1 could not be made (%2).</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden (%2).</translation>
    </message>
</context>
<context>
    <name>Marbellan::ThemeSheet</name>
    <message>
        <source>the file does not exist</source>
        <translation>Die Datei existiert nicht</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>Das ist keine Datei</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>Die Datei kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>the file is incomplete: it ends inside its header</source>
        <translation>Die Datei ist unvollständig und endet mitten im Dateikopf</translation>
    </message>
    <message>
        <source>it is not a BMP picture</source>
        <translation>Das ist kein BMP-Bild</translation>
    </message>
    <message>
        <source>the file is incomplete: its picture needs %1 bytes, it holds %2</source>
        <translation>Die Datei ist unvollständig: Das Bild benötigt %1 Bytes, die Datei enthält aber nur %2</translation>
    </message>
    <message>
        <source>it cannot be read as a picture (%1)</source>
        <translation>Die Datei lässt sich nicht als Bild lesen (%1)</translation>
    </message>
    <message>
        <source></source>
        <comment>Each reason ends the sentence &quot;The theme ... could not be loaded: &lt;reason&gt;.&quot;</comment>
        <translation></translation>
    </message>
    <message>
        <source>its path is longer than the system allows</source>
        <translation>Der Pfad ist länger, als das System zulässt</translation>
    </message>
    <message>
        <source>its header is damaged: it describes a picture too large for any file</source>
        <translation>Der Dateikopf ist beschädigt: Er beschreibt ein Bild, das für jede Datei zu groß wäre</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels need more than the %3 MB a picture may take</source>
        <translation>Das Bild ist zu groß: %1 x %2 Pixel brauchen mehr als die %3 MB, die ein Bild belegen darf</translation>
    </message>
    <message>
        <source>it is only 1 pixel high, so it has no tiles of the second and third colours</source>
        <translation>Das Bild ist nur ein Pixel hoch und hat daher keine Steine der zweiten und dritten Farbe</translation>
    </message>
    <message numerus="yes">
        <source>it is only %n pixels high, so it has no tiles of the second and third colours</source>
        <extracomment>%n is the picture&apos;s height in pixels, 2 to 40.</extracomment>
        <translation>
            <numerusform>Das Bild ist nur %n Pixel hoch und hat daher keine Steine der zweiten und dritten Farbe</numerusform>
            <numerusform>Das Bild ist nur %n Pixel hoch und hat daher keine Steine der zweiten und dritten Farbe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it is only %n pixels high, so it has no tiles of the third colour</source>
        <extracomment>%n is the picture&apos;s height in pixels, 41 to 80.</extracomment>
        <translation>
            <numerusform>Das Bild ist nur %n Pixel hoch und hat daher keine Steine der dritten Farbe</numerusform>
            <numerusform>Das Bild ist nur %n Pixel hoch und hat daher keine Steine der dritten Farbe</numerusform>
        </translation>
    </message>
</context>
</TS>
