<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Marbellan::AboutBox</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Wersja %1.%2.%3</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>By the Marbellan team</source>
        <translation>Autorzy: zespół Marbellan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <extracomment>Starts the desktop&apos;s system-information tool; the button is small.</extracomment>
        <translation>&amp;O systemie...</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Informacje o systemie są w tej chwili niedostępne.</translation>
    </message>
    <message>
        <source>Warning: this program is protected by copyright law and licensed under the MIT License. Every copy, whole or in substantial part, must keep its copyright notice and licence text.</source>
        <translation>Uwaga: ten program jest chroniony prawem autorskim i udostępniany na licencji MIT. Każda kopia, całości lub istotnej części, musi zachować informację o prawach autorskich i tekst licencji.</translation>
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
        <translation>kolor 1</translation>
    </message>
    <message>
        <source>colour 2</source>
        <translation>kolor 2</translation>
    </message>
    <message>
        <source>colour 3</source>
        <translation>kolor 3</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A cell&apos;s name when it holds no tile.</extracomment>
        <translation>puste</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What a screen reader says of the board as a whole, which has no name.</extracomment>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>The board is clear: %1 bonus points.</source>
        <translation>Plansza jest pusta: %1 punktów premii.</translation>
    </message>
    <message>
        <source>One column closed up.</source>
        <translation>Zniknęła jedna pusta kolumna.</translation>
    </message>
    <message numerus="yes">
        <source>%n columns closed up.</source>
        <translation>
            <numerusform>Zniknęła %n pusta kolumna.</numerusform>
            <numerusform>Zniknęły %n puste kolumny.</numerusform>
            <numerusform>Zniknęło %n pustych kolumn.</numerusform>
        </translation>
    </message>
    <message>
        <source>One tile left.</source>
        <translation>Został jeden kafelek.</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles left.</source>
        <translation>
            <numerusform>Został %n kafelek.</numerusform>
            <numerusform>Zostały %n kafelki.</numerusform>
            <numerusform>Zostało %n kafelków.</numerusform>
        </translation>
    </message>
    <message>
        <source>New game, score %1.</source>
        <extracomment>Told on the cell under the key cursor when a game starts; %1 is the score, 0.</extracomment>
        <translation>Nowa gra, wynik %1.</translation>
    </message>
    <message>
        <source>Left edge.</source>
        <extracomment>An arrow key or a jump stopped by the left edge of the board.</extracomment>
        <translation>Lewa krawędź.</translation>
    </message>
    <message>
        <source>Right edge.</source>
        <extracomment>An arrow key or a jump stopped by the right edge of the board.</extracomment>
        <translation>Prawa krawędź.</translation>
    </message>
    <message>
        <source>Top edge.</source>
        <extracomment>An arrow key or a jump stopped by the top edge of the board.</extracomment>
        <translation>Górna krawędź.</translation>
    </message>
    <message>
        <source>Bottom edge.</source>
        <extracomment>An arrow key or a jump stopped by the bottom edge of the board.</extracomment>
        <translation>Dolna krawędź.</translation>
    </message>
    <message>
        <source>Nothing removed: the cell is empty.</source>
        <extracomment>Space or Enter on an empty cell.</extracomment>
        <translation>Nic nie usunięto: pole jest puste.</translation>
    </message>
    <message>
        <source>Nothing removed.</source>
        <extracomment>Space or Enter on a single tile; the cell&apos;s description then says why.</extracomment>
        <translation>Nic nie usunięto.</translation>
    </message>
    <message>
        <source>Column %1, row %2</source>
        <extracomment>The end of every cell&apos;s description: its column (1 to 15) and row (1 to 10).</extracomment>
        <translation>Kolumna %1, wiersz %2</translation>
    </message>
    <message>
        <source>Hint: the largest group.</source>
        <extracomment>Told on the cell the hint moved the key cursor to; its group follows.</extracomment>
        <translation>Podpowiedź: największa grupa.</translation>
    </message>
    <message>
        <source>Hint: %1 at column %2, row %3.</source>
        <extracomment>%1 is the colour of the hinted group, %2 and %3 its column and row.</extracomment>
        <translation>Podpowiedź: %1, kolumna %2, wiersz %3.</translation>
    </message>
    <message>
        <source>blue</source>
        <extracomment>The blue ringed planet, in one word, as a cell&apos;s name.</extracomment>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>orange</source>
        <extracomment>The banded orange giant, in one word, as a cell&apos;s name.</extracomment>
        <translation>pomarańczowy</translation>
    </message>
    <message>
        <source>moon</source>
        <extracomment>The pale cratered moon, in one word, as a cell&apos;s name.</extracomment>
        <translation>księżyc</translation>
    </message>
    <message>
        <source>Score %1.</source>
        <extracomment>The score now, after a move or in the summary.</extracomment>
        <translation>Wynik: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n removed, plus %1.</source>
        <extracomment>Said first after a move; %n is at least 2, %1 what the move scores.</extracomment>
        <translation>
            <numerusform>Usunięto %n, plus %1.</numerusform>
            <numerusform>Usunięto %n, plus %1.</numerusform>
            <numerusform>Usunięto %n, plus %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Single tile.</source>
        <extracomment>A tile with no neighbour of its colour, which cannot be removed.</extracomment>
        <translation>Pojedynczy kafelek.</translation>
    </message>
    <message numerus="yes">
        <source>Group of %n, scores %1.</source>
        <extracomment>%n is the group&apos;s size, at least 2; %1 what removing it scores.</extracomment>
        <translation>
            <numerusform>Grupa: %n kafelek, daje %1.</numerusform>
            <numerusform>Grupa: %n kafelki, daje %1.</numerusform>
            <numerusform>Grupa: %n kafelków, daje %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n empty</source>
        <extracomment>In a row or column read aloud, and in the summary: %n empty cells side by side. Spoken; where a speech engine would read &apos;1&apos; in the wrong gender, write the word for one (une, una, uma, ein, jedno) in the singular form.</extracomment>
        <translation>
            <numerusform>jedno puste</numerusform>
            <numerusform>%n puste</numerusform>
            <numerusform>%n pustych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of colour %1</source>
        <extracomment>In a row or column read aloud, and in the summary: %n tiles of colour %1 side by side. Spoken; where a speech engine would read &apos;1&apos; in the wrong gender, write the word for one (une, una, uma, ein, jedno) in the singular form.</extracomment>
        <translation>
            <numerusform>%n w kolorze %1</numerusform>
            <numerusform>%n w kolorze %1</numerusform>
            <numerusform>%n w kolorze %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blue</source>
        <extracomment>In a row or column read aloud, and in the summary: %n blue planets side by side. Spoken; where a speech engine would read &apos;1&apos; in the wrong gender, write the word for one (une, una, uma, ein, jedno) in the singular form.</extracomment>
        <translation>
            <numerusform>%n niebieski</numerusform>
            <numerusform>%n niebieskie</numerusform>
            <numerusform>%n niebieskich</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n orange</source>
        <extracomment>In a row or column read aloud, and in the summary: %n orange giants side by side. Spoken; where a speech engine would read &apos;1&apos; in the wrong gender, write the word for one (une, una, uma, ein, jedno) in the singular form.</extracomment>
        <translation>
            <numerusform>%n pomarańczowy</numerusform>
            <numerusform>%n pomarańczowe</numerusform>
            <numerusform>%n pomarańczowych</numerusform>
        </translation>
    </message>
    <message>
        <source>1 moon</source>
        <extracomment>In a row or column read aloud, and in the summary: one moon between other colours or empty cells. Spoken; where a speech engine would read &apos;1&apos; in the wrong gender, write the word for one (une, una, uma, ein) instead of the digit.</extracomment>
        <translation>1 księżyc</translation>
    </message>
    <message numerus="yes">
        <source>%n moons</source>
        <extracomment>In a row or column read aloud, and in the summary: %n moons side by side. Spoken; where a speech engine would read &apos;1&apos; in the wrong gender, write the word for one (une, una, uma, ein, jedno) in the singular form.</extracomment>
        <translation>
            <numerusform>%n księżyc</numerusform>
            <numerusform>%n księżyce</numerusform>
            <numerusform>%n księżyców</numerusform>
        </translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <extracomment>The C key: %1 is the column (1 to 15), %2 its runs from the top.</extracomment>
        <translation>Kolumna %1: %2.</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <extracomment>The R key: %1 is the row (1 to 10), %2 its runs from the left.</extracomment>
        <translation>Wiersz %1: %2.</translation>
    </message>
    <message>
        <source>Columns: %1.</source>
        <extracomment>In the summary: how many columns still hold a tile.</extracomment>
        <translation>Kolumny: %1.</translation>
    </message>
    <message>
        <source>No groups left.</source>
        <extracomment>Tab on a board where no group can be removed.</extracomment>
        <translation>Nie ma już grup.</translation>
    </message>
    <message>
        <source>Back to the largest group.</source>
        <extracomment>Tab past the smallest group, back to the first.</extracomment>
        <translation>Znowu największa grupa.</translation>
    </message>
    <message>
        <source>Back to the smallest group.</source>
        <extracomment>Shift+Tab past the largest group, back to the last.</extracomment>
        <translation>Znowu najmniejsza grupa.</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <extracomment>In a row or column read aloud: a run (%1, such as &quot;2 moons&quot;) and the column or row it starts at (%2). Keep it as short as the English; it is said after every run but the first.</extracomment>
        <translation>%1 od %2</translation>
    </message>
    <message>
        <source>The board is clear.</source>
        <extracomment>The B and S keys on a board with no tile left.</extracomment>
        <translation>Plansza jest pusta.</translation>
    </message>
    <message>
        <source>%1, %2 at column %3, row %4</source>
        <extracomment>The G key, one group of the list: %1 its rank (1 to 9, the key that goes there), %2 its size and colour (such as &quot;12 blue&quot;), %3 and %4 the column and row of its first tile.</extracomment>
        <translation>%1, %2, kolumna %3, wiersz %4</translation>
    </message>
    <message>
        <source>Groups: %1.</source>
        <extracomment>The G key: %1 is the list of groups, largest first, each with its rank.</extracomment>
        <translation>Grupy: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n more.</source>
        <extracomment>The G key, after the first nine groups: how many more there are (%n at least 1, the word for one in the singular form where a speech engine would read &apos;1&apos; in the wrong gender for &quot;group&quot;).</extracomment>
        <translation>
            <numerusform>Jeszcze jedna.</numerusform>
            <numerusform>Jeszcze %n.</numerusform>
            <numerusform>Jeszcze %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only one group.</source>
        <extracomment>A key 2 to 9 on a board with a single group.</extracomment>
        <translation>Tylko jedna grupa.</translation>
    </message>
    <message numerus="yes">
        <source>Only %n groups.</source>
        <extracomment>A key 1 to 9 beyond the last group: %n groups (at least 2) is all there is.</extracomment>
        <translation>
            <numerusform>Tylko %n grupa.</numerusform>
            <numerusform>Tylko %n grupy.</numerusform>
            <numerusform>Tylko %n grup.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 gone</source>
        <extracomment>The W key: colour %1 would have no tile left.</extracomment>
        <translation>%1: brak</translation>
    </message>
    <message>
        <source>%1 %2, up from %3</source>
        <extracomment>The W key: the largest group of colour %1 would have %2 tiles, more than the %3 it has now.</extracomment>
        <translation>%1 %2, było %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The W key: the largest group of colour %1 would have %2 tiles.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Removing it scores %1, score %2.</source>
        <extracomment>The W key, first: what removing the current group would score (%1) and the score after it (%2).</extracomment>
        <translation>Usunięcie daje %1, wynik: %2.</translation>
    </message>
    <message>
        <source>The board would be clear.</source>
        <extracomment>The W key, when removing the group would clear the board.</extracomment>
        <translation>Plansza byłaby pusta.</translation>
    </message>
    <message>
        <source>Then no more moves.</source>
        <extracomment>The W key, when removing the group would leave no group to remove.</extracomment>
        <translation>Potem nie ma już ruchów.</translation>
    </message>
    <message>
        <source>Then largest: %1.</source>
        <extracomment>The W key, after the points: %1 is the largest group of each colour after the removal, such as &quot;blue 14, up from 9; orange 5; moon 6&quot;.</extracomment>
        <translation>Potem największe: %1.</translation>
    </message>
    <message>
        <source>Nothing to remove: the cell is empty.</source>
        <extracomment>The W key on an empty cell.</extracomment>
        <translation>Nie ma czego usunąć: pole jest puste.</translation>
    </message>
    <message>
        <source>Nothing to remove.</source>
        <extracomment>The W key on a single tile; the cell&apos;s description then says &quot;Single tile.&quot;.</extracomment>
        <translation>Nie ma czego usunąć.</translation>
    </message>
    <message>
        <source>Joins %1 to %2, from %3.</source>
        <extracomment>The J key, told before the group it went to and its place: removing that group would make the largest group of colour %1 (a colour&apos;s name, such as &quot;blue&quot;) %2 tiles, up from the %3 it has now. Keep it as short as the English.</extracomment>
        <translation>%1 rośnie do %2, było %3.</translation>
    </message>
    <message>
        <source>Nothing grows %1.</source>
        <extracomment>The J key when no removal would make the largest group of colour %1 (a colour&apos;s name, such as &quot;blue&quot;) any larger; the key cursor stays.</extracomment>
        <translation>%1 nie urośnie.</translation>
    </message>
    <message>
        <source>Keys: arrows, step a cell; Shift and an arrow, next colour; Home, End, the row&apos;s first and last tile; Page Up, the column&apos;s top tile; Page Down, the bottom row; Tab, Shift Tab, next group, from the largest after a move, a removal, the hint or a new game, not after a read; 1 to 9, the group of that rank; R, row; C, column; Shift R, Shift C, next row, next column; B, the board; S, summary; G, groups; W, what removing would do; J, the removal that most grows the colour J keeps, at first this cell&apos;s, again for the next; Shift J, the next colour; H, hint; Space, Enter, remove the group; F1, this list. Where Am I repeats the cell.</source>
        <extracomment>The F1 key on the board, only ever heard. Name the keys as the keyboards of your language print them, each followed by a comma, so a speech engine says the key&apos;s name. Where Am I is the screen reader&apos;s own command.</extracomment>
        <translation>Klawisze: strzałki, o jedno pole; Shift i strzałka, następny kolor; Home, End, pierwszy i ostatni kafelek wiersza; Page Up, górny kafelek kolumny; Page Down, dolny wiersz; Tab, Shift Tab, następna grupa, od największej po ruchu, usunięciu, podpowiedzi lub nowej grze, nie po odczycie; 1 do 9, grupa o tym numerze; R, wiersz; C, kolumna; Shift R, Shift C, następny wiersz, następna kolumna; B, plansza; S, podsumowanie; G, grupy; W, co da usunięcie; J, usunięcie, które najbardziej powiększy kolor zachowany przez J, najpierw kolor tego pola, ponownie następne; Shift J, następny kolor; H, podpowiedź; spacja, Enter, usuń grupę; F1, ta lista. Gdzie jestem powtarza pole.</translation>
    </message>
</context>
<context>
    <name>Marbellan::HighScoreWindow</name>
    <message>
        <source>High Score Table</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset Scores</source>
        <extracomment>Puts the ten default entries back; the button is small.</extracomment>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Your score has left the high-score table meanwhile, so your name was not stored.</source>
        <translation>Twój wynik wypadł w międzyczasie z listy najlepszych wyników, więc Twoje imię nie zostało zapisane.</translation>
    </message>
    <message>
        <source>Place %1: no name, score %2.</source>
        <extracomment>What a screen reader says of a row of the table whose name is empty: %1 the place, %2 the score.</extracomment>
        <translation>Miejsce %1: bez imienia, wynik %2.</translation>
    </message>
    <message>
        <source>Place %1: %2, score %3.</source>
        <extracomment>What a screen reader says of a row of the table: %1 the place, %2 the name, %3 the score.</extracomment>
        <translation>Miejsce %1: %2, wynik %3.</translation>
    </message>
    <message>
        <source>Place %1, score %2: type your name, then press Tab and Space for OK.</source>
        <translation>Miejsce %1, wynik %2: wpisz swoje imię, a potem naciśnij Tab i Spację, aby wybrać OK.</translation>
    </message>
    <message>
        <source>The high-score table is back to its ten default entries.</source>
        <translation>Lista najlepszych wyników znów zawiera dziesięć domyślnych wpisów.</translation>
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
        <translation>tekstu dla %1 nie da się zapisać</translation>
    </message>
    <message>
        <source>the value on line %1 runs on into the lines after it</source>
        <translation>wartość w wierszu %1 ciągnie się na kolejne wiersze</translation>
    </message>
    <message>
        <source>line %1 would read differently after the change</source>
        <translation>wiersz %1 po zmianie zostałby odczytany inaczej</translation>
    </message>
</context>
<context>
    <name>Marbellan::MainWindow</name>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Load Theme...</source>
        <translation>&amp;Wczytaj motyw...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Podpowiedź</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Najlepsze wyniki...</translation>
    </message>
    <message>
        <source>&amp;About Marbellan...</source>
        <translation>&amp;O programie Marbellan...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>&amp;Wyniki</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Po&amp;moc</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The caption beside the score, in a panel 40 pixels wide: the shortest word.</extracomment>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; could not be loaded: %2.

The built-in theme is used instead.</source>
        <translation>Nie udało się wczytać motywu „%1”: %2.

Zamiast niego używany jest motyw wbudowany.</translation>
    </message>
    <message>
        <source>Select Theme</source>
        <translation>Wybierz motyw</translation>
    </message>
    <message>
        <source>(*.BMP)</source>
        <translation>(*.BMP)</translation>
    </message>
    <message>
        <source>You Have Won !</source>
        <translation>Zwycięstwo!</translation>
    </message>
    <message>
        <source>No more moves !</source>
        <translation>Brak możliwych ruchów!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Koniec gry</translation>
    </message>
</context>
<context>
    <name>Marbellan::ScorePanel</name>
    <message>
        <source>Score: %1</source>
        <extracomment>What a screen reader reads of the score panel; %1 is the score.</extracomment>
        <translation>Wynik: %1</translation>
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
        <translation>nie udało się odczytać %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is not a file on disk (it holds other than its size says)</source>
        <translation>%1 nie jest zwykłym plikiem (zawiera co innego, niż wskazuje jego rozmiar)</translation>
    </message>
    <message>
        <source>%1 is too large (%2, more than the %3 a settings file may hold)</source>
        <translation>plik %1 jest za duży (%2, a plik ustawień może mieć najwyżej %3)</translation>
    </message>
    <message>
        <source>%1 is not a file but a folder</source>
        <translation>%1 nie jest plikiem, lecz folderem</translation>
    </message>
    <message>
        <source>%1 is not a file but a pipe</source>
        <translation>%1 nie jest plikiem, lecz potokiem</translation>
    </message>
    <message>
        <source>%1 is not a file but a device</source>
        <translation>%1 nie jest plikiem, lecz urządzeniem</translation>
    </message>
    <message>
        <source>%1 is not a file but a socket</source>
        <translation>%1 nie jest plikiem, lecz gniazdem</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>the path %1 is longer than the system allows</source>
        <translation>ścieżka %1 jest dłuższa, niż pozwala system</translation>
    </message>
    <message>
        <source>%1 kept changing while it was read (another program is writing it)</source>
        <translation>plik %1 ciągle się zmieniał podczas odczytu (zapisuje go inny program)</translation>
    </message>
</context>
<context>
    <name>Marbellan::SettingsStore</name>
    <message>
        <source>Marbellan could not read its settings: %1, so its defaults are used.</source>
        <translation>Marbellan nie mógł odczytać swoich ustawień: %1, więc używa ustawień domyślnych.</translation>
    </message>
    <message>
        <source>the folder %1 could not be made.</source>
        <translation>nie udało się utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>%1, so it was left unchanged.</source>
        <translation>%1, więc plik pozostał bez zmian.</translation>
    </message>
    <message>
        <source>%1, so %2 was left unchanged.</source>
        <translation>%1, więc plik %2 pozostał bez zmian.</translation>
    </message>
    <message>
        <source>Marbellan could not save its settings: %1</source>
        <translation>Marbellan nie mógł zapisać swoich ustawień: %1</translation>
    </message>
    <message>
        <source></source>
        <comment>The short reasons complete &quot;Marbellan could not save its settings: &lt;reason&gt;&quot; or &quot;Marbellan could not read its settings: &lt;reason&gt;, so its defaults are used.&quot;</comment>
        <translation></translation>
    </message>
    <message>
        <source>the change would make %1 larger than the %2 a settings file may hold, so it was left unchanged.</source>
        <translation>po zmianie plik %1 przekroczyłby dozwolony rozmiar (%2), więc pozostał bez zmian.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>%1 could not be written (%2).</source>
        <translation>nie udało się zapisać %1 (%2).</translation>
    </message>
    <message>
        <source>the lock file %1 is a folder</source>
        <translation>plik blokady %1 jest folderem</translation>
    </message>
    <message>
        <source>the lock file %1 is a link to %2, which does not exist</source>
        <translation>plik blokady %1 jest dowiązaniem do nieistniejącego celu %2</translation>
    </message>
    <message>
        <source>the lock file %1 is a link to %2, not a file of its own</source>
        <translation>plik blokady %1 jest dowiązaniem do %2, a nie osobnym plikiem</translation>
    </message>
    <message>
        <source>the lock file %1 is not a file</source>
        <translation>plik blokady %1 nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>the lock file %1 belongs to another user</source>
        <translation>plik blokady %1 należy do innego użytkownika</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be looked at (%2)</source>
        <translation>nie można sprawdzić pliku blokady %1 (%2)</translation>
    </message>
    <message>
        <source>no lock file can be made in the folder %1 (%2)</source>
        <translation>w folderze %1 nie można utworzyć pliku blokady (%2)</translation>
    </message>
    <message>
        <source>the lock file %1 could not be made (%2)</source>
        <translation>nie udało się utworzyć pliku blokady %1 (%2)</translation>
    </message>
    <message>
        <source>the lock file %1 could not be made</source>
        <translation>nie udało się utworzyć pliku blokady %1</translation>
    </message>
    <message>
        <source>another running Marbellan kept %1 locked</source>
        <translation>inna uruchomiona instancja Marbellan blokowała plik %1</translation>
    </message>
    <message>
        <source>the lock file %1 is no lock: at %2 it is far larger than any lock</source>
        <translation>plik blokady %1 nie jest blokadą: ma %2, znacznie więcej niż jakakolwiek blokada</translation>
    </message>
    <message>
        <source>the lock file %1 may be left by a copy of Marbellan that has ended, and this file system offers no locks to take it over with; if no Marbellan is running, remove it</source>
        <translation>plik blokady %1 mógł zostać po zakończonej instancji Marbellan, a ten system plików nie oferuje blokad, którymi można by go przejąć; jeśli żaden Marbellan nie działa, usuń go</translation>
    </message>
    <message>
        <source>the lock file %1 is being made by another Marbellan, or was left empty by one that has ended, which is judged when it is %2 seconds old</source>
        <translation>plik blokady %1 jest właśnie tworzony przez inną instancję Marbellan albo został pusty po zakończonej, co okaże się, gdy będzie miał %2 s</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be read</source>
        <translation>plik blokady %1 jest nieczytelny</translation>
    </message>
    <message>
        <source>the folder %1 could not be made (%2).</source>
        <translation>nie udało się utworzyć folderu %1 (%2).</translation>
    </message>
</context>
<context>
    <name>Marbellan::ThemeSheet</name>
    <message>
        <source>the file does not exist</source>
        <translation>plik nie istnieje</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>to nie jest plik</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>nie można odczytać pliku (%1)</translation>
    </message>
    <message>
        <source>the file is incomplete: it ends inside its header</source>
        <translation>plik jest niekompletny: kończy się wewnątrz nagłówka</translation>
    </message>
    <message>
        <source>it is not a BMP picture</source>
        <translation>to nie jest obraz BMP</translation>
    </message>
    <message>
        <source>the file is incomplete: its picture needs %1 bytes, it holds %2</source>
        <translation>plik jest niekompletny: obraz wymaga %1 bajtów, a plik zawiera %2</translation>
    </message>
    <message>
        <source>it cannot be read as a picture (%1)</source>
        <translation>nie można go odczytać jako obrazu (%1)</translation>
    </message>
    <message>
        <source></source>
        <comment>Each reason ends the sentence &quot;The theme ... could not be loaded: &lt;reason&gt;.&quot;</comment>
        <translation></translation>
    </message>
    <message>
        <source>its path is longer than the system allows</source>
        <translation>ścieżka jest dłuższa, niż pozwala system</translation>
    </message>
    <message>
        <source>its header is damaged: it describes a picture too large for any file</source>
        <translation>nagłówek jest uszkodzony: opisuje obraz zbyt duży dla jakiegokolwiek pliku</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels need more than the %3 MB a picture may take</source>
        <translation>obraz jest za duży: %1 x %2 pikseli wymaga więcej niż %3 MB, które może zająć obraz</translation>
    </message>
    <message>
        <source>it is only 1 pixel high, so it has no tiles of the second and third colours</source>
        <translation>ma tylko jeden piksel wysokości, więc brakuje w nim kafelków drugiego i trzeciego koloru</translation>
    </message>
    <message numerus="yes">
        <source>it is only %n pixels high, so it has no tiles of the second and third colours</source>
        <extracomment>%n is the picture&apos;s height in pixels, 2 to 40.</extracomment>
        <translation>
            <numerusform>ma tylko %n piksel wysokości, więc brakuje w nim kafelków drugiego i trzeciego koloru</numerusform>
            <numerusform>ma tylko %n piksele wysokości, więc brakuje w nim kafelków drugiego i trzeciego koloru</numerusform>
            <numerusform>ma tylko %n pikseli wysokości, więc brakuje w nim kafelków drugiego i trzeciego koloru</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it is only %n pixels high, so it has no tiles of the third colour</source>
        <extracomment>%n is the picture&apos;s height in pixels, 41 to 80.</extracomment>
        <translation>
            <numerusform>ma tylko %n piksel wysokości, więc brakuje w nim kafelków trzeciego koloru</numerusform>
            <numerusform>ma tylko %n piksele wysokości, więc brakuje w nim kafelków trzeciego koloru</numerusform>
            <numerusform>ma tylko %n pikseli wysokości, więc brakuje w nim kafelków trzeciego koloru</numerusform>
        </translation>
    </message>
</context>
</TS>
