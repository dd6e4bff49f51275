<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Marbellan::AboutBox</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versie %1.%2.%3</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>By the Marbellan team</source>
        <translation>Door het Marbellan-team</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <extracomment>Starts the desktop&apos;s system-information tool; the button is small.</extracomment>
        <translation>&amp;Systeeminfo...</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeeminformatie is op dit moment niet beschikbaar.</translation>
    </message>
    <message>
        <source>Warning: this program is protected by copyright law and licensed under the MIT License. Every copy, whole or in substantial part, must keep its copyright notice and licence text.</source>
        <translation>Waarschuwing: dit programma is auteursrechtelijk beschermd en wordt verspreid onder de MIT-licentie. Elke kopie van het geheel of van een wezenlijk deel moet de auteursrechtvermelding en de licentietekst bevatten.</translation>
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
        <translation>kleur 1</translation>
    </message>
    <message>
        <source>colour 2</source>
        <translation>kleur 2</translation>
    </message>
    <message>
        <source>colour 3</source>
        <translation>kleur 3</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A cell&apos;s name when it holds no tile.</extracomment>
        <translation>leeg</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What a screen reader says of the board as a whole, which has no name.</extracomment>
        <translation>Bord</translation>
    </message>
    <message>
        <source>The board is clear: %1 bonus points.</source>
        <translation>Het bord is leeg: %1 bonuspunten.</translation>
    </message>
    <message>
        <source>One column closed up.</source>
        <translation>Eén lege kolom is dichtgeschoven.</translation>
    </message>
    <message numerus="yes">
        <source>%n columns closed up.</source>
        <translation>
            <numerusform>%n lege kolom is dichtgeschoven.</numerusform>
            <numerusform>%n lege kolommen zijn dichtgeschoven.</numerusform>
        </translation>
    </message>
    <message>
        <source>One tile left.</source>
        <translation>Nog één tegel over.</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles left.</source>
        <translation>
            <numerusform>Nog %n tegel over.</numerusform>
            <numerusform>Nog %n tegels over.</numerusform>
        </translation>
    </message>
    <message>
        <source>New game, score %1.</source>
        <extracomment>Told on the cell under the key cursor when a game starts; %1 is the score, 0.</extracomment>
        <translation>Nieuw spel, score %1.</translation>
    </message>
    <message>
        <source>Left edge.</source>
        <extracomment>An arrow key or a jump stopped by the left edge of the board.</extracomment>
        <translation>Linkerrand.</translation>
    </message>
    <message>
        <source>Right edge.</source>
        <extracomment>An arrow key or a jump stopped by the right edge of the board.</extracomment>
        <translation>Rechterrand.</translation>
    </message>
    <message>
        <source>Top edge.</source>
        <extracomment>An arrow key or a jump stopped by the top edge of the board.</extracomment>
        <translation>Bovenrand.</translation>
    </message>
    <message>
        <source>Bottom edge.</source>
        <extracomment>An arrow key or a jump stopped by the bottom edge of the board.</extracomment>
        <translation>Onderrand.</translation>
    </message>
    <message>
        <source>Nothing removed: the cell is empty.</source>
        <extracomment>Space or Enter on an empty cell.</extracomment>
        <translation>Niets verwijderd: het vak is leeg.</translation>
    </message>
    <message>
        <source>Nothing removed.</source>
        <extracomment>Space or Enter on a single tile; the cell&apos;s description then says why.</extracomment>
        <translation>Niets verwijderd.</translation>
    </message>
    <message>
        <source>Column %1, row %2</source>
        <extracomment>The end of every cell&apos;s description: its column (1 to 15) and row (1 to 10).</extracomment>
        <translation>Kolom %1, rij %2</translation>
    </message>
    <message>
        <source>Hint: the largest group.</source>
        <extracomment>Told on the cell the hint moved the key cursor to; its group follows.</extracomment>
        <translation>Hint: de grootste groep.</translation>
    </message>
    <message>
        <source>Hint: %1 at column %2, row %3.</source>
        <extracomment>%1 is the colour of the hinted group, %2 and %3 its column and row.</extracomment>
        <translation>Hint: %1 in kolom %2, rij %3.</translation>
    </message>
    <message>
        <source>blue</source>
        <extracomment>The blue ringed planet, in one word, as a cell&apos;s name.</extracomment>
        <translation>blauw</translation>
    </message>
    <message>
        <source>orange</source>
        <extracomment>The banded orange giant, in one word, as a cell&apos;s name.</extracomment>
        <translation>oranje</translation>
    </message>
    <message>
        <source>moon</source>
        <extracomment>The pale cratered moon, in one word, as a cell&apos;s name.</extracomment>
        <translation>maan</translation>
    </message>
    <message>
        <source>Score %1.</source>
        <extracomment>The score now, after a move or in the summary.</extracomment>
        <translation>Score %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n removed, plus %1.</source>
        <extracomment>Said first after a move; %n is at least 2, %1 what the move scores.</extracomment>
        <translation>
            <numerusform>%n verwijderd, plus %1.</numerusform>
            <numerusform>%n verwijderd, plus %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Single tile.</source>
        <extracomment>A tile with no neighbour of its colour, which cannot be removed.</extracomment>
        <translation>Losse tegel.</translation>
    </message>
    <message numerus="yes">
        <source>Group of %n, scores %1.</source>
        <extracomment>%n is the group&apos;s size, at least 2; %1 what removing it scores.</extracomment>
        <translation>
            <numerusform>Groep van %n, levert %1 op.</numerusform>
            <numerusform>Groep van %n, levert %1 op.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n empty</source>
        <extracomment>In a row or column read aloud, and in the summary: %n empty cells side by side. Spoken; where a speech engine would read &apos;1&apos; in the wrong gender, write the word for one (une, una, uma, ein, jedno) in the singular form.</extracomment>
        <translation>
            <numerusform>%n leeg</numerusform>
            <numerusform>%n lege</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of colour %1</source>
        <extracomment>In a row or column read aloud, and in the summary: %n tiles of colour %1 side by side. Spoken; where a speech engine would read &apos;1&apos; in the wrong gender, write the word for one (une, una, uma, ein, jedno) in the singular form.</extracomment>
        <translation>
            <numerusform>%n in kleur %1</numerusform>
            <numerusform>%n in kleur %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blue</source>
        <extracomment>In a row or column read aloud, and in the summary: %n blue planets side by side. Spoken; where a speech engine would read &apos;1&apos; in the wrong gender, write the word for one (une, una, uma, ein, jedno) in the singular form.</extracomment>
        <translation>
            <numerusform>%n blauwe</numerusform>
            <numerusform>%n blauwe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n orange</source>
        <extracomment>In a row or column read aloud, and in the summary: %n orange giants side by side. Spoken; where a speech engine would read &apos;1&apos; in the wrong gender, write the word for one (une, una, uma, ein, jedno) in the singular form.</extracomment>
        <translation>
            <numerusform>%n oranje</numerusform>
            <numerusform>%n oranje</numerusform>
        </translation>
    </message>
    <message>
        <source>1 moon</source>
        <extracomment>In a row or column read aloud, and in the summary: one moon between other colours or empty cells. Spoken; where a speech engine would read &apos;1&apos; in the wrong gender, write the word for one (une, una, uma, ein) instead of the digit.</extracomment>
        <translation>1 maan</translation>
    </message>
    <message numerus="yes">
        <source>%n moons</source>
        <extracomment>In a row or column read aloud, and in the summary: %n moons side by side. Spoken; where a speech engine would read &apos;1&apos; in the wrong gender, write the word for one (une, una, uma, ein, jedno) in the singular form.</extracomment>
        <translation>
            <numerusform>%n maan</numerusform>
            <numerusform>%n manen</numerusform>
        </translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <extracomment>The C key: %1 is the column (1 to 15), %2 its runs from the top.</extracomment>
        <translation>Kolom %1: %2.</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <extracomment>The R key: %1 is the row (1 to 10), %2 its runs from the left.</extracomment>
        <translation>Rij %1: %2.</translation>
    </message>
    <message>
        <source>Columns: %1.</source>
        <extracomment>In the summary: how many columns still hold a tile.</extracomment>
        <translation>Kolommen: %1.</translation>
    </message>
    <message>
        <source>No groups left.</source>
        <extracomment>Tab on a board where no group can be removed.</extracomment>
        <translation>Geen groepen meer.</translation>
    </message>
    <message>
        <source>Back to the largest group.</source>
        <extracomment>Tab past the smallest group, back to the first.</extracomment>
        <translation>Weer de grootste groep.</translation>
    </message>
    <message>
        <source>Back to the smallest group.</source>
        <extracomment>Shift+Tab past the largest group, back to the last.</extracomment>
        <translation>Weer de kleinste groep.</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <extracomment>In a row or column read aloud: a run (%1, such as &quot;2 moons&quot;) and the column or row it starts at (%2). Keep it as short as the English; it is said after every run but the first.</extracomment>
        <translation>%1 vanaf %2</translation>
    </message>
    <message>
        <source>The board is clear.</source>
        <extracomment>The B and S keys on a board with no tile left.</extracomment>
        <translation>Het bord is leeg.</translation>
    </message>
    <message>
        <source>%1, %2 at column %3, row %4</source>
        <extracomment>The G key, one group of the list: %1 its rank (1 to 9, the key that goes there), %2 its size and colour (such as &quot;12 blue&quot;), %3 and %4 the column and row of its first tile.</extracomment>
        <translation>%1, %2 in kolom %3, rij %4</translation>
    </message>
    <message>
        <source>Groups: %1.</source>
        <extracomment>The G key: %1 is the list of groups, largest first, each with its rank.</extracomment>
        <translation>Groepen: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n more.</source>
        <extracomment>The G key, after the first nine groups: how many more there are (%n at least 1, the word for one in the singular form where a speech engine would read &apos;1&apos; in the wrong gender for &quot;group&quot;).</extracomment>
        <translation>
            <numerusform>Nog één.</numerusform>
            <numerusform>Nog %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only one group.</source>
        <extracomment>A key 2 to 9 on a board with a single group.</extracomment>
        <translation>Maar één groep.</translation>
    </message>
    <message numerus="yes">
        <source>Only %n groups.</source>
        <extracomment>A key 1 to 9 beyond the last group: %n groups (at least 2) is all there is.</extracomment>
        <translation>
            <numerusform>Maar %n groepen.</numerusform>
            <numerusform>Maar %n groepen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 gone</source>
        <extracomment>The W key: colour %1 would have no tile left.</extracomment>
        <translation>%1: geen meer</translation>
    </message>
    <message>
        <source>%1 %2, up from %3</source>
        <extracomment>The W key: the largest group of colour %1 would have %2 tiles, more than the %3 it has now.</extracomment>
        <translation>%1 %2, was %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The W key: the largest group of colour %1 would have %2 tiles.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Removing it scores %1, score %2.</source>
        <extracomment>The W key, first: what removing the current group would score (%1) and the score after it (%2).</extracomment>
        <translation>Verwijderen levert %1 op, score %2.</translation>
    </message>
    <message>
        <source>The board would be clear.</source>
        <extracomment>The W key, when removing the group would clear the board.</extracomment>
        <translation>Het bord zou leeg zijn.</translation>
    </message>
    <message>
        <source>Then no more moves.</source>
        <extracomment>The W key, when removing the group would leave no group to remove.</extracomment>
        <translation>Daarna geen zetten meer.</translation>
    </message>
    <message>
        <source>Then largest: %1.</source>
        <extracomment>The W key, after the points: %1 is the largest group of each colour after the removal, such as &quot;blue 14, up from 9; orange 5; moon 6&quot;.</extracomment>
        <translation>Daarna grootste: %1.</translation>
    </message>
    <message>
        <source>Nothing to remove: the cell is empty.</source>
        <extracomment>The W key on an empty cell.</extracomment>
        <translation>Niets te verwijderen: het vak is leeg.</translation>
    </message>
    <message>
        <source>Nothing to remove.</source>
        <extracomment>The W key on a single tile; the cell&apos;s description then says &quot;Single tile.&quot;.</extracomment>
        <translation>Niets te verwijderen.</translation>
    </message>
    <message>
        <source>Joins %1 to %2, from %3.</source>
        <extracomment>The J key, told before the group it went to and its place: removing that group would make the largest group of colour %1 (a colour&apos;s name, such as &quot;blue&quot;) %2 tiles, up from the %3 it has now. Keep it as short as the English.</extracomment>
        <translation>%1 groeit naar %2, was %3.</translation>
    </message>
    <message>
        <source>Nothing grows %1.</source>
        <extracomment>The J key when no removal would make the largest group of colour %1 (a colour&apos;s name, such as &quot;blue&quot;) any larger; the key cursor stays.</extracomment>
        <translation>%1 groeit niet.</translation>
    </message>
    <message>
        <source>Keys: arrows, step a cell; Shift and an arrow, next colour; Home, End, the row&apos;s first and last tile; Page Up, the column&apos;s top tile; Page Down, the bottom row; Tab, Shift Tab, next group, from the largest after a move, a removal, the hint or a new game, not after a read; 1 to 9, the group of that rank; R, row; C, column; Shift R, Shift C, next row, next column; B, the board; S, summary; G, groups; W, what removing would do; J, the removal that most grows the colour J keeps, at first this cell&apos;s, again for the next; Shift J, the next colour; H, hint; Space, Enter, remove the group; F1, this list. Where Am I repeats the cell.</source>
        <extracomment>The F1 key on the board, only ever heard. Name the keys as the keyboards of your language print them, each followed by a comma, so a speech engine says the key&apos;s name. Where Am I is the screen reader&apos;s own command.</extracomment>
        <translation>Toetsen: pijlen, een vak verder; Shift en een pijl, volgende kleur; Home, End, eerste en laatste tegel van de rij; Page Up, bovenste tegel van de kolom; Page Down, onderste rij; Tab, Shift Tab, volgende groep, vanaf de grootste na een verplaatsing, een verwijdering, de hint of een nieuw spel, niet na het voorlezen; 1 tot 9, de groep op die plaats; R, rij; C, kolom; Shift R, Shift C, volgende rij, volgende kolom; B, het bord; S, overzicht; G, groepen; W, wat verwijderen zou doen; J, de verwijdering die de bewaarde kleur het meest laat groeien, eerst die van dit vak, nog eens voor de volgende; Shift J, volgende kleur; H, hint; spatie, Enter, groep verwijderen; F1, deze lijst. Waar ben ik herhaalt het vak.</translation>
    </message>
</context>
<context>
    <name>Marbellan::HighScoreWindow</name>
    <message>
        <source>High Score Table</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset Scores</source>
        <extracomment>Puts the ten default entries back; the button is small.</extracomment>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Your score has left the high-score table meanwhile, so your name was not stored.</source>
        <translation>Je score is intussen uit de lijst met topscores verdwenen, dus je naam is niet opgeslagen.</translation>
    </message>
    <message>
        <source>Place %1: no name, score %2.</source>
        <extracomment>What a screen reader says of a row of the table whose name is empty: %1 the place, %2 the score.</extracomment>
        <translation>Plaats %1: geen naam, score %2.</translation>
    </message>
    <message>
        <source>Place %1: %2, score %3.</source>
        <extracomment>What a screen reader says of a row of the table: %1 the place, %2 the name, %3 the score.</extracomment>
        <translation>Plaats %1: %2, score %3.</translation>
    </message>
    <message>
        <source>Place %1, score %2: type your name, then press Tab and Space for OK.</source>
        <translation>Plaats %1, score %2: typ je naam en druk dan op Tab en de spatiebalk om OK te kiezen.</translation>
    </message>
    <message>
        <source>The high-score table is back to its ten default entries.</source>
        <translation>De lijst met topscores bevat weer de tien standaardscores.</translation>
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
        <translation>de tekst voor %1 kan niet worden opgeslagen</translation>
    </message>
    <message>
        <source>the value on line %1 runs on into the lines after it</source>
        <translation>de waarde op regel %1 loopt door in de regels erna</translation>
    </message>
    <message>
        <source>line %1 would read differently after the change</source>
        <translation>regel %1 zou na de wijziging anders worden gelezen</translation>
    </message>
</context>
<context>
    <name>Marbellan::MainWindow</name>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;Load Theme...</source>
        <translation>&amp;Thema laden...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Topscores...</translation>
    </message>
    <message>
        <source>&amp;About Marbellan...</source>
        <translation>&amp;Over Marbellan...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>&amp;Scores</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The caption beside the score, in a panel 40 pixels wide: the shortest word.</extracomment>
        <translation>Score</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; could not be loaded: %2.

The built-in theme is used instead.</source>
        <translation>Het thema ‘%1’ kon niet worden geladen: %2.

In plaats daarvan wordt het ingebouwde thema gebruikt.</translation>
    </message>
    <message>
        <source>Select Theme</source>
        <translation>Thema kiezen</translation>
    </message>
    <message>
        <source>(*.BMP)</source>
        <translation>(*.BMP)</translation>
    </message>
    <message>
        <source>You Have Won !</source>
        <translation>Je hebt gewonnen!</translation>
    </message>
    <message>
        <source>No more moves !</source>
        <translation>Geen zetten meer mogelijk!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spel afgelopen</translation>
    </message>
</context>
<context>
    <name>Marbellan::ScorePanel</name>
    <message>
        <source>Score: %1</source>
        <extracomment>What a screen reader reads of the score panel; %1 is the score.</extracomment>
        <translation>Score: %1</translation>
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
        <translation>%1 kon niet worden gelezen (%2)</translation>
    </message>
    <message>
        <source>%1 is not a file on disk (it holds other than its size says)</source>
        <translation>%1 is geen gewoon bestand (de inhoud klopt niet met de grootte)</translation>
    </message>
    <message>
        <source>%1 is too large (%2, more than the %3 a settings file may hold)</source>
        <translation>%1 is te groot (%2, meer dan de %3 die een instellingenbestand mag bevatten)</translation>
    </message>
    <message>
        <source>%1 is not a file but a folder</source>
        <translation>%1 is geen bestand maar een map</translation>
    </message>
    <message>
        <source>%1 is not a file but a pipe</source>
        <translation>%1 is geen bestand maar een pipe</translation>
    </message>
    <message>
        <source>%1 is not a file but a device</source>
        <translation>%1 is geen bestand maar een apparaat</translation>
    </message>
    <message>
        <source>%1 is not a file but a socket</source>
        <translation>%1 is geen bestand maar een socket</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>the path %1 is longer than the system allows</source>
        <translation>het pad %1 is langer dan het systeem toestaat</translation>
    </message>
    <message>
        <source>%1 kept changing while it was read (another program is writing it)</source>
        <translation>%1 bleef veranderen terwijl het werd gelezen (een ander programma schrijft erin)</translation>
    </message>
</context>
<context>
    <name>Marbellan::SettingsStore</name>
    <message>
        <source>Marbellan could not read its settings: %1, so its defaults are used.</source>
        <translation>Marbellan kon zijn instellingen niet lezen: %1, dus worden de standaardinstellingen gebruikt.</translation>
    </message>
    <message>
        <source>the folder %1 could not be made.</source>
        <translation>de map %1 kon niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>%1, so it was left unchanged.</source>
        <translation>%1, dus is het bestand ongewijzigd gebleven.</translation>
    </message>
    <message>
        <source>%1, so %2 was left unchanged.</source>
        <translation>%1, dus is %2 ongewijzigd gebleven.</translation>
    </message>
    <message>
        <source>Marbellan could not save its settings: %1</source>
        <translation>Marbellan kon zijn instellingen niet opslaan: %1</translation>
    </message>
    <message>
        <source></source>
        <comment>The short reasons complete &quot;Marbellan could not save its settings: &lt;reason&gt;&quot; or &quot;Marbellan could not read its settings: &lt;reason&gt;, so its defaults are used.&quot;</comment>
        <translation></translation>
    </message>
    <message>
        <source>the change would make %1 larger than the %2 a settings file may hold, so it was left unchanged.</source>
        <translation>door de wijziging zou %1 groter worden dan de %2 die een instellingenbestand mag bevatten, dus is het bestand ongewijzigd gebleven.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>de schijf is vol</translation>
    </message>
    <message>
        <source>%1 could not be written (%2).</source>
        <translation>%1 kon niet worden geschreven (%2).</translation>
    </message>
    <message>
        <source>the lock file %1 is a folder</source>
        <translation>het vergrendelingsbestand %1 is een map</translation>
    </message>
    <message>
        <source>the lock file %1 is a link to %2, which does not exist</source>
        <translation>het vergrendelingsbestand %1 is een koppeling naar %2, dat niet bestaat</translation>
    </message>
    <message>
        <source>the lock file %1 is a link to %2, not a file of its own</source>
        <translation>het vergrendelingsbestand %1 is een koppeling naar %2 en geen eigen bestand</translation>
    </message>
    <message>
        <source>the lock file %1 is not a file</source>
        <translation>het vergrendelingsbestand %1 is geen bestand</translation>
    </message>
    <message>
        <source>the lock file %1 belongs to another user</source>
        <translation>het vergrendelingsbestand %1 is van een andere gebruiker</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be looked at (%2)</source>
        <translation>het vergrendelingsbestand %1 kan niet worden bekeken (%2)</translation>
    </message>
    <message>
        <source>no lock file can be made in the folder %1 (%2)</source>
        <translation>in de map %1 kan geen vergrendelingsbestand worden aangemaakt (%2)</translation>
    </message>
    <message>
        <source>the lock file %1 could not be made (%2)</source>
        <translation>het vergrendelingsbestand %1 kon niet worden aangemaakt (%2)</translation>
    </message>
    <message>
        <source>the lock file %1 could not be made</source>
        <translation>het vergrendelingsbestand %1 kon niet worden aangemaakt</translation>
    </message>
    <message>
        <source>another running Marbellan kept %1 locked</source>
        <translation>%1 was vergrendeld door een andere actieve instantie van Marbellan</translation>
    </message>
    <message>
        <source>the lock file %1 is no lock: at %2 it is far larger than any lock</source>
        <translation>het vergrendelingsbestand %1 is geen vergrendeling: met %2 is het veel groter dan welke vergrendeling ook</translation>
    </message>
    <message>
        <source>the lock file %1 may be left by a copy of Marbellan that has ended, and this file system offers no locks to take it over with; if no Marbellan is running, remove it</source>
        <translation>het vergrendelingsbestand %1 is mogelijk achtergelaten door een beëindigde instantie van Marbellan, en dit bestandssysteem biedt geen vergrendelingen om het over te nemen; verwijder het als Marbellan nergens meer draait</translation>
    </message>
    <message>
        <source>the lock file %1 is being made by another Marbellan, or was left empty by one that has ended, which is judged when it is %2 seconds old</source>
        <translation>het vergrendelingsbestand %1 wordt aangemaakt door een andere instantie van Marbellan, of is leeg achtergelaten door een beëindigde, wat pas blijkt als het %2 seconden oud is</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be read</source>
        <translation>het vergrendelingsbestand %1 is niet leesbaar</translation>
    </message>
    <message>
        <source>the folder %1 could not be made (%2).</source>
        <translation>de map %1 kon niet worden aangemaakt (%2).</translation>
    </message>
</context>
<context>
    <name>Marbellan::ThemeSheet</name>
    <message>
        <source>the file does not exist</source>
        <translation>het bestand bestaat niet</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>het is geen bestand</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>het bestand kan niet worden gelezen (%1)</translation>
    </message>
    <message>
        <source>the file is incomplete: it ends inside its header</source>
        <translation>het bestand is onvolledig: het houdt op midden in de bestandskop</translation>
    </message>
    <message>
        <source>it is not a BMP picture</source>
        <translation>het is geen BMP-afbeelding</translation>
    </message>
    <message>
        <source>the file is incomplete: its picture needs %1 bytes, it holds %2</source>
        <translation>het bestand is onvolledig: de afbeelding heeft %1 bytes nodig, het bevat er %2</translation>
    </message>
    <message>
        <source>it cannot be read as a picture (%1)</source>
        <translation>het kan niet als afbeelding worden gelezen (%1)</translation>
    </message>
    <message>
        <source></source>
        <comment>Each reason ends the sentence &quot;The theme ... could not be loaded: &lt;reason&gt;.&quot;</comment>
        <translation></translation>
    </message>
    <message>
        <source>its path is longer than the system allows</source>
        <translation>het pad is langer dan het systeem toestaat</translation>
    </message>
    <message>
        <source>its header is damaged: it describes a picture too large for any file</source>
        <translation>de bestandskop is beschadigd: die beschrijft een afbeelding die te groot is voor elk bestand</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels need more than the %3 MB a picture may take</source>
        <translation>de afbeelding is te groot: %1 x %2 pixels hebben meer nodig dan de %3 MB die een afbeelding mag innemen</translation>
    </message>
    <message>
        <source>it is only 1 pixel high, so it has no tiles of the second and third colours</source>
        <translation>het is maar één pixel hoog, dus het heeft geen tegels van de tweede en derde kleur</translation>
    </message>
    <message numerus="yes">
        <source>it is only %n pixels high, so it has no tiles of the second and third colours</source>
        <extracomment>%n is the picture&apos;s height in pixels, 2 to 40.</extracomment>
        <translation>
            <numerusform>het is maar %n pixel hoog, dus het heeft geen tegels van de tweede en derde kleur</numerusform>
            <numerusform>het is maar %n pixels hoog, dus het heeft geen tegels van de tweede en derde kleur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it is only %n pixels high, so it has no tiles of the third colour</source>
        <extracomment>%n is the picture&apos;s height in pixels, 41 to 80.</extracomment>
        <translation>
            <numerusform>het is maar %n pixel hoog, dus het heeft geen tegels van de derde kleur</numerusform>
            <numerusform>het is maar %n pixels hoog, dus het heeft geen tegels van de derde kleur</numerusform>
        </translation>
    </message>
</context>
</TS>
