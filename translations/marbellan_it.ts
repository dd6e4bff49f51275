<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Marbellan::AboutBox</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versione %1.%2.%3</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>By the Marbellan team</source>
        <translation>A cura del team di Marbellan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <extracomment>Starts the desktop&apos;s system-information tool; the button is small.</extracomment>
        <translation>Info &amp;sistema...</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Le informazioni di sistema non sono disponibili in questo momento.</translation>
    </message>
    <message>
        <source>Warning: this program is protected by copyright law and licensed under the MIT License. Every copy, whole or in substantial part, must keep its copyright notice and licence text.</source>
        <translation>Attenzione: questo programma è protetto dalla legge sul diritto d’autore ed è distribuito con licenza MIT. Ogni copia, integrale o di una parte sostanziale, deve conservare la nota di copyright e il testo della licenza.</translation>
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
        <translation>colore 1</translation>
    </message>
    <message>
        <source>colour 2</source>
        <translation>colore 2</translation>
    </message>
    <message>
        <source>colour 3</source>
        <translation>colore 3</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A cell&apos;s name when it holds no tile.</extracomment>
        <translation>vuota</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What a screen reader says of the board as a whole, which has no name.</extracomment>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>The board is clear: %1 bonus points.</source>
        <translation>Il tabellone è vuoto: %1 punti bonus.</translation>
    </message>
    <message>
        <source>One column closed up.</source>
        <translation>È sparita una colonna vuota.</translation>
    </message>
    <message numerus="yes">
        <source>%n columns closed up.</source>
        <translation>
            <numerusform>È sparita %n colonna vuota.</numerusform>
            <numerusform>Sono sparite %n colonne vuote.</numerusform>
        </translation>
    </message>
    <message>
        <source>One tile left.</source>
        <translation>Resta una tessera.</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles left.</source>
        <translation>
            <numerusform>Resta %n tessera.</numerusform>
            <numerusform>Restano %n tessere.</numerusform>
        </translation>
    </message>
    <message>
        <source>New game, score %1.</source>
        <extracomment>Told on the cell under the key cursor when a game starts; %1 is the score, 0.</extracomment>
        <translation>Nuova partita, %1 punti.</translation>
    </message>
    <message>
        <source>Left edge.</source>
        <extracomment>An arrow key or a jump stopped by the left edge of the board.</extracomment>
        <translation>Bordo sinistro.</translation>
    </message>
    <message>
        <source>Right edge.</source>
        <extracomment>An arrow key or a jump stopped by the right edge of the board.</extracomment>
        <translation>Bordo destro.</translation>
    </message>
    <message>
        <source>Top edge.</source>
        <extracomment>An arrow key or a jump stopped by the top edge of the board.</extracomment>
        <translation>Bordo superiore.</translation>
    </message>
    <message>
        <source>Bottom edge.</source>
        <extracomment>An arrow key or a jump stopped by the bottom edge of the board.</extracomment>
        <translation>Bordo inferiore.</translation>
    </message>
    <message>
        <source>Nothing removed: the cell is empty.</source>
        <extracomment>Space or Enter on an empty cell.</extracomment>
        <translation>Nessuna tessera tolta: la casella è vuota.</translation>
    </message>
    <message>
        <source>Nothing removed.</source>
        <extracomment>Space or Enter on a single tile; the cell&apos;s description then says why.</extracomment>
        <translation>Nessuna tessera tolta.</translation>
    </message>
    <message>
        <source>Column %1, row %2</source>
        <extracomment>The end of every cell&apos;s description: its column (1 to 15) and row (1 to 10).</extracomment>
        <translation>Colonna %1, riga %2</translation>
    </message>
    <message>
        <source>Hint: the largest group.</source>
        <extracomment>Told on the cell the hint moved the key cursor to; its group follows.</extracomment>
        <translation>Suggerimento: il gruppo più grande.</translation>
    </message>
    <message>
        <source>Hint: %1 at column %2, row %3.</source>
        <extracomment>%1 is the colour of the hinted group, %2 and %3 its column and row.</extracomment>
        <translation>Suggerimento: %1 nella colonna %2, riga %3.</translation>
    </message>
    <message>
        <source>blue</source>
        <extracomment>The blue ringed planet, in one word, as a cell&apos;s name.</extracomment>
        <translation>blu</translation>
    </message>
    <message>
        <source>orange</source>
        <extracomment>The banded orange giant, in one word, as a cell&apos;s name.</extracomment>
        <translation>arancione</translation>
    </message>
    <message>
        <source>moon</source>
        <extracomment>The pale cratered moon, in one word, as a cell&apos;s name.</extracomment>
        <translation>luna</translation>
    </message>
    <message>
        <source>Score %1.</source>
        <extracomment>The score now, after a move or in the summary.</extracomment>
        <translation>Punteggio: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n removed, plus %1.</source>
        <extracomment>Said first after a move; %n is at least 2, %1 what the move scores.</extracomment>
        <translation>
            <numerusform>%n tolta, più %1.</numerusform>
            <numerusform>%n tolte, più %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Single tile.</source>
        <extracomment>A tile with no neighbour of its colour, which cannot be removed.</extracomment>
        <translation>Tessera isolata.</translation>
    </message>
    <message numerus="yes">
        <source>Group of %n, scores %1.</source>
        <extracomment>%n is the group&apos;s size, at least 2; %1 what removing it scores.</extracomment>
        <translation>
            <numerusform>Gruppo di %n, vale %1.</numerusform>
            <numerusform>Gruppo di %n, vale %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n empty</source>
        <extracomment>In a row or column read aloud, and in the summary: %n empty cells side by side. Spoken; where a speech engine would read &apos;1&apos; in the wrong gender, write the word for one (une, una, uma, ein, jedno) in the singular form.</extracomment>
        <translation>
            <numerusform>una vuota</numerusform>
            <numerusform>%n vuote</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of colour %1</source>
        <extracomment>In a row or column read aloud, and in the summary: %n tiles of colour %1 side by side. Spoken; where a speech engine would read &apos;1&apos; in the wrong gender, write the word for one (une, una, uma, ein, jedno) in the singular form.</extracomment>
        <translation>
            <numerusform>una di colore %1</numerusform>
            <numerusform>%n di colore %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blue</source>
        <extracomment>In a row or column read aloud, and in the summary: %n blue planets side by side. Spoken; where a speech engine would read &apos;1&apos; in the wrong gender, write the word for one (une, una, uma, ein, jedno) in the singular form.</extracomment>
        <translation>
            <numerusform>una blu</numerusform>
            <numerusform>%n blu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n orange</source>
        <extracomment>In a row or column read aloud, and in the summary: %n orange giants side by side. Spoken; where a speech engine would read &apos;1&apos; in the wrong gender, write the word for one (une, una, uma, ein, jedno) in the singular form.</extracomment>
        <translation>
            <numerusform>un’arancione</numerusform>
            <numerusform>%n arancioni</numerusform>
        </translation>
    </message>
    <message>
        <source>1 moon</source>
        <extracomment>In a row or column read aloud, and in the summary: one moon between other colours or empty cells. Spoken; where a speech engine would read &apos;1&apos; in the wrong gender, write the word for one (une, una, uma, ein) instead of the digit.</extracomment>
        <translation>una luna</translation>
    </message>
    <message numerus="yes">
        <source>%n moons</source>
        <extracomment>In a row or column read aloud, and in the summary: %n moons side by side. Spoken; where a speech engine would read &apos;1&apos; in the wrong gender, write the word for one (une, una, uma, ein, jedno) in the singular form.</extracomment>
        <translation>
            <numerusform>una luna</numerusform>
            <numerusform>%n lune</numerusform>
        </translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <extracomment>The C key: %1 is the column (1 to 15), %2 its runs from the top.</extracomment>
        <translation>Colonna %1: %2.</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <extracomment>The R key: %1 is the row (1 to 10), %2 its runs from the left.</extracomment>
        <translation>Riga %1: %2.</translation>
    </message>
    <message>
        <source>Columns: %1.</source>
        <extracomment>In the summary: how many columns still hold a tile.</extracomment>
        <translation>Colonne: %1.</translation>
    </message>
    <message>
        <source>No groups left.</source>
        <extracomment>Tab on a board where no group can be removed.</extracomment>
        <translation>Non ci sono più gruppi.</translation>
    </message>
    <message>
        <source>Back to the largest group.</source>
        <extracomment>Tab past the smallest group, back to the first.</extracomment>
        <translation>Di nuovo il gruppo più grande.</translation>
    </message>
    <message>
        <source>Back to the smallest group.</source>
        <extracomment>Shift+Tab past the largest group, back to the last.</extracomment>
        <translation>Di nuovo il gruppo più piccolo.</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <extracomment>In a row or column read aloud: a run (%1, such as &quot;2 moons&quot;) and the column or row it starts at (%2). Keep it as short as the English; it is said after every run but the first.</extracomment>
        <translation>%1 dalla %2</translation>
    </message>
    <message>
        <source>The board is clear.</source>
        <extracomment>The B and S keys on a board with no tile left.</extracomment>
        <translation>Il tabellone è vuoto.</translation>
    </message>
    <message>
        <source>%1, %2 at column %3, row %4</source>
        <extracomment>The G key, one group of the list: %1 its rank (1 to 9, the key that goes there), %2 its size and colour (such as &quot;12 blue&quot;), %3 and %4 the column and row of its first tile.</extracomment>
        <translation>%1, %2 nella colonna %3, riga %4</translation>
    </message>
    <message>
        <source>Groups: %1.</source>
        <extracomment>The G key: %1 is the list of groups, largest first, each with its rank.</extracomment>
        <translation>Gruppi: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n more.</source>
        <extracomment>The G key, after the first nine groups: how many more there are (%n at least 1, the word for one in the singular form where a speech engine would read &apos;1&apos; in the wrong gender for &quot;group&quot;).</extracomment>
        <translation>
            <numerusform>Un altro.</numerusform>
            <numerusform>Altri %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only one group.</source>
        <extracomment>A key 2 to 9 on a board with a single group.</extracomment>
        <translation>Un solo gruppo.</translation>
    </message>
    <message numerus="yes">
        <source>Only %n groups.</source>
        <extracomment>A key 1 to 9 beyond the last group: %n groups (at least 2) is all there is.</extracomment>
        <translation>
            <numerusform>Solo %n gruppi.</numerusform>
            <numerusform>Solo %n gruppi.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 gone</source>
        <extracomment>The W key: colour %1 would have no tile left.</extracomment>
        <translation>%1: nessuna</translation>
    </message>
    <message>
        <source>%1 %2, up from %3</source>
        <extracomment>The W key: the largest group of colour %1 would have %2 tiles, more than the %3 it has now.</extracomment>
        <translation>%1 %2, prima %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The W key: the largest group of colour %1 would have %2 tiles.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Removing it scores %1, score %2.</source>
        <extracomment>The W key, first: what removing the current group would score (%1) and the score after it (%2).</extracomment>
        <translation>Toglierlo vale %1, punteggio: %2.</translation>
    </message>
    <message>
        <source>The board would be clear.</source>
        <extracomment>The W key, when removing the group would clear the board.</extracomment>
        <translation>Il tabellone sarebbe vuoto.</translation>
    </message>
    <message>
        <source>Then no more moves.</source>
        <extracomment>The W key, when removing the group would leave no group to remove.</extracomment>
        <translation>Poi nessuna mossa.</translation>
    </message>
    <message>
        <source>Then largest: %1.</source>
        <extracomment>The W key, after the points: %1 is the largest group of each colour after the removal, such as &quot;blue 14, up from 9; orange 5; moon 6&quot;.</extracomment>
        <translation>Poi i più grandi: %1.</translation>
    </message>
    <message>
        <source>Nothing to remove: the cell is empty.</source>
        <extracomment>The W key on an empty cell.</extracomment>
        <translation>Niente da togliere: la casella è vuota.</translation>
    </message>
    <message>
        <source>Nothing to remove.</source>
        <extracomment>The W key on a single tile; the cell&apos;s description then says &quot;Single tile.&quot;.</extracomment>
        <translation>Niente da togliere.</translation>
    </message>
    <message>
        <source>Joins %1 to %2, from %3.</source>
        <extracomment>The J key, told before the group it went to and its place: removing that group would make the largest group of colour %1 (a colour&apos;s name, such as &quot;blue&quot;) %2 tiles, up from the %3 it has now. Keep it as short as the English.</extracomment>
        <translation>%1 passa a %2, prima %3.</translation>
    </message>
    <message>
        <source>Nothing grows %1.</source>
        <extracomment>The J key when no removal would make the largest group of colour %1 (a colour&apos;s name, such as &quot;blue&quot;) any larger; the key cursor stays.</extracomment>
        <translation>%1 non crescerà.</translation>
    </message>
    <message>
        <source>Keys: arrows, step a cell; Shift and an arrow, next colour; Home, End, the row&apos;s first and last tile; Page Up, the column&apos;s top tile; Page Down, the bottom row; Tab, Shift Tab, next group, from the largest after a move, a removal, the hint or a new game, not after a read; 1 to 9, the group of that rank; R, row; C, column; Shift R, Shift C, next row, next column; B, the board; S, summary; G, groups; W, what removing would do; J, the removal that most grows the colour J keeps, at first this cell&apos;s, again for the next; Shift J, the next colour; H, hint; Space, Enter, remove the group; F1, this list. Where Am I repeats the cell.</source>
        <extracomment>The F1 key on the board, only ever heard. Name the keys as the keyboards of your language print them, each followed by a comma, so a speech engine says the key&apos;s name. Where Am I is the screen reader&apos;s own command.</extracomment>
        <translation>Tasti: frecce, una casella; Maiusc e una freccia, colore successivo; Home, Fine, prima e ultima tessera della riga; Pag su, tessera più alta della colonna; Pag giù, riga in basso; Tab, Maiusc Tab, gruppo successivo, dal più grande dopo uno spostamento, una rimozione, il suggerimento o una nuova partita, non dopo una lettura; da 1 a 9, il gruppo in quella posizione; R, riga; C, colonna; Maiusc R, Maiusc C, riga successiva, colonna successiva; B, il tabellone; S, riepilogo; G, gruppi; W, cosa farebbe toglierlo; J, il gruppo che togliendolo fa crescere di più il colore che J tiene, dapprima quello di questa casella, di nuovo, il successivo; Maiusc J, colore successivo; H, suggerimento; Spazio, Invio, togli il gruppo; F1, questo elenco. Dove sono ripete la casella.</translation>
    </message>
</context>
<context>
    <name>Marbellan::HighScoreWindow</name>
    <message>
        <source>High Score Table</source>
        <translation>Migliori punteggi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Reset Scores</source>
        <extracomment>Puts the ten default entries back; the button is small.</extracomment>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Your score has left the high-score table meanwhile, so your name was not stored.</source>
        <translation>Nel frattempo il tuo punteggio è uscito dalla classifica dei migliori punteggi, quindi il tuo nome non è stato salvato.</translation>
    </message>
    <message>
        <source>Place %1: no name, score %2.</source>
        <extracomment>What a screen reader says of a row of the table whose name is empty: %1 the place, %2 the score.</extracomment>
        <translation>Posto %1: senza nome, %2 punti.</translation>
    </message>
    <message>
        <source>Place %1: %2, score %3.</source>
        <extracomment>What a screen reader says of a row of the table: %1 the place, %2 the name, %3 the score.</extracomment>
        <translation>Posto %1: %2, %3 punti.</translation>
    </message>
    <message>
        <source>Place %1, score %2: type your name, then press Tab and Space for OK.</source>
        <translation>Posto %1, punteggio %2: scrivi il tuo nome, poi premi Tab e Spazio per scegliere OK.</translation>
    </message>
    <message>
        <source>The high-score table is back to its ten default entries.</source>
        <translation>La classifica dei migliori punteggi è tornata alle sue dieci voci predefinite.</translation>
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
        <translation>il testo di %1 non può essere salvato</translation>
    </message>
    <message>
        <source>the value on line %1 runs on into the lines after it</source>
        <translation>il valore alla riga %1 prosegue nelle righe successive</translation>
    </message>
    <message>
        <source>line %1 would read differently after the change</source>
        <translation>la riga %1 verrebbe letta diversamente dopo la modifica</translation>
    </message>
</context>
<context>
    <name>Marbellan::MainWindow</name>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Load Theme...</source>
        <translation>&amp;Carica tema...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Suggerimento</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Migliori punteggi...</translation>
    </message>
    <message>
        <source>&amp;About Marbellan...</source>
        <translation>&amp;Informazioni su Marbellan...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>&amp;Punteggi</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The caption beside the score, in a panel 40 pixels wide: the shortest word.</extracomment>
        <translation>Punti</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; could not be loaded: %2.

The built-in theme is used instead.</source>
        <translation>Impossibile caricare il tema «%1»: %2.

Al suo posto viene usato il tema incorporato.</translation>
    </message>
    <message>
        <source>Select Theme</source>
        <translation>Scegli un tema</translation>
    </message>
    <message>
        <source>(*.BMP)</source>
        <translation>(*.BMP)</translation>
    </message>
    <message>
        <source>You Have Won !</source>
        <translation>Hai vinto!</translation>
    </message>
    <message>
        <source>No more moves !</source>
        <translation>Nessuna mossa possibile!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Partita terminata</translation>
    </message>
</context>
<context>
    <name>Marbellan::ScorePanel</name>
    <message>
        <source>Score: %1</source>
        <extracomment>What a screen reader reads of the score panel; %1 is the score.</extracomment>
        <translation>Punti: %1</translation>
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
        <translation>impossibile leggere %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is not a file on disk (it holds other than its size says)</source>
        <translation>%1 non è un normale file su disco (contiene altro rispetto a quanto dice la sua dimensione)</translation>
    </message>
    <message>
        <source>%1 is too large (%2, more than the %3 a settings file may hold)</source>
        <translation>%1 è troppo grande (%2, più dei %3 consentiti a un file di impostazioni)</translation>
    </message>
    <message>
        <source>%1 is not a file but a folder</source>
        <translation>%1 non è un file ma una cartella</translation>
    </message>
    <message>
        <source>%1 is not a file but a pipe</source>
        <translation>%1 non è un file ma una pipe</translation>
    </message>
    <message>
        <source>%1 is not a file but a device</source>
        <translation>%1 non è un file ma un dispositivo</translation>
    </message>
    <message>
        <source>%1 is not a file but a socket</source>
        <translation>%1 non è un file ma un socket</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>the path %1 is longer than the system allows</source>
        <translation>il percorso %1 è più lungo di quanto il sistema consenta</translation>
    </message>
    <message>
        <source>%1 kept changing while it was read (another program is writing it)</source>
        <translation>%1 continuava a cambiare durante la lettura (un altro programma lo sta scrivendo)</translation>
    </message>
</context>
<context>
    <name>Marbellan::SettingsStore</name>
    <message>
        <source>Marbellan could not read its settings: %1, so its defaults are used.</source>
        <translation>Marbellan non è riuscito a leggere le impostazioni: %1, quindi usa quelle predefinite.</translation>
    </message>
    <message>
        <source>the folder %1 could not be made.</source>
        <translation>impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>%1, so it was left unchanged.</source>
        <translation>%1, quindi il file è rimasto invariato.</translation>
    </message>
    <message>
        <source>%1, so %2 was left unchanged.</source>
        <translation>%1, quindi %2 è rimasto invariato.</translation>
    </message>
    <message>
        <source>Marbellan could not save its settings: %1</source>
        <translation>Marbellan non è riuscito a salvare le impostazioni: %1</translation>
    </message>
    <message>
        <source></source>
        <comment>The short reasons complete &quot;Marbellan could not save its settings: &lt;reason&gt;&quot; or &quot;Marbellan could not read its settings: &lt;reason&gt;, so its defaults are used.&quot;</comment>
        <translation></translation>
    </message>
    <message>
        <source>the change would make %1 larger than the %2 a settings file may hold, so it was left unchanged.</source>
        <translation>la modifica renderebbe %1 più grande dei %2 consentiti a un file di impostazioni, quindi è rimasto invariato.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>%1 could not be written (%2).</source>
        <translation>impossibile scrivere %1 (%2).</translation>
    </message>
    <message>
        <source>the lock file %1 is a folder</source>
        <translation>il file di blocco %1 è una cartella</translation>
    </message>
    <message>
        <source>the lock file %1 is a link to %2, which does not exist</source>
        <translation>il file di blocco %1 è un collegamento a %2, che non esiste</translation>
    </message>
    <message>
        <source>the lock file %1 is a link to %2, not a file of its own</source>
        <translation>il file di blocco %1 è un collegamento a %2 e non un file a sé</translation>
    </message>
    <message>
        <source>the lock file %1 is not a file</source>
        <translation>il file di blocco %1 non è un file</translation>
    </message>
    <message>
        <source>the lock file %1 belongs to another user</source>
        <translation>il file di blocco %1 appartiene a un altro utente</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be looked at (%2)</source>
        <translation>impossibile esaminare il file di blocco %1 (%2)</translation>
    </message>
    <message>
        <source>no lock file can be made in the folder %1 (%2)</source>
        <translation>impossibile creare un file di blocco nella cartella %1 (%2)</translation>
    </message>
    <message>
        <source>the lock file %1 could not be made (%2)</source>
        <translation>impossibile creare il file di blocco %1 (%2)</translation>
    </message>
    <message>
        <source>the lock file %1 could not be made</source>
        <translation>impossibile creare il file di blocco %1</translation>
    </message>
    <message>
        <source>another running Marbellan kept %1 locked</source>
        <translation>un’altra istanza di Marbellan in esecuzione ha tenuto bloccato %1</translation>
    </message>
    <message>
        <source>the lock file %1 is no lock: at %2 it is far larger than any lock</source>
        <translation>il file di blocco %1 non è un blocco: con %2 è molto più grande di qualsiasi blocco</translation>
    </message>
    <message>
        <source>the lock file %1 may be left by a copy of Marbellan that has ended, and this file system offers no locks to take it over with; if no Marbellan is running, remove it</source>
        <translation>il file di blocco %1 potrebbe essere stato lasciato da un’istanza di Marbellan terminata, e questo file system non offre blocchi con cui rilevarlo; se nessun Marbellan è in esecuzione, eliminalo</translation>
    </message>
    <message>
        <source>the lock file %1 is being made by another Marbellan, or was left empty by one that has ended, which is judged when it is %2 seconds old</source>
        <translation>il file di blocco %1 è in corso di creazione da parte di un’altra istanza di Marbellan, oppure è stato lasciato vuoto da una terminata, il che si giudicherà quando avrà %2 secondi</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be read</source>
        <translation>il file di blocco %1 non è leggibile</translation>
    </message>
    <message>
        <source>the folder %1 could not be made (%2).</source>
        <translation>impossibile creare la cartella %1 (%2).</translation>
    </message>
</context>
<context>
    <name>Marbellan::ThemeSheet</name>
    <message>
        <source>the file does not exist</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>il file non può essere letto (%1)</translation>
    </message>
    <message>
        <source>the file is incomplete: it ends inside its header</source>
        <translation>il file è incompleto: termina all’interno della sua intestazione</translation>
    </message>
    <message>
        <source>it is not a BMP picture</source>
        <translation>non è un’immagine BMP</translation>
    </message>
    <message>
        <source>the file is incomplete: its picture needs %1 bytes, it holds %2</source>
        <translation>il file è incompleto: l’immagine richiede %1 byte, ma il file ne contiene solo %2</translation>
    </message>
    <message>
        <source>it cannot be read as a picture (%1)</source>
        <translation>non può essere letto come immagine (%1)</translation>
    </message>
    <message>
        <source></source>
        <comment>Each reason ends the sentence &quot;The theme ... could not be loaded: &lt;reason&gt;.&quot;</comment>
        <translation></translation>
    </message>
    <message>
        <source>its path is longer than the system allows</source>
        <translation>il suo percorso è più lungo di quanto il sistema consenta</translation>
    </message>
    <message>
        <source>its header is damaged: it describes a picture too large for any file</source>
        <translation>la sua intestazione è danneggiata: descrive un’immagine troppo grande per qualsiasi file</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels need more than the %3 MB a picture may take</source>
        <translation>l’immagine è troppo grande: %1 x %2 pixel richiedono più dei %3 MB che un’immagine può occupare</translation>
    </message>
    <message>
        <source>it is only 1 pixel high, so it has no tiles of the second and third colours</source>
        <translation>è alto solo un pixel, quindi non ha tessere del secondo e del terzo colore</translation>
    </message>
    <message numerus="yes">
        <source>it is only %n pixels high, so it has no tiles of the second and third colours</source>
        <extracomment>%n is the picture&apos;s height in pixels, 2 to 40.</extracomment>
        <translation>
            <numerusform>è alto solo %n pixel, quindi non ha tessere del secondo e del terzo colore</numerusform>
            <numerusform>è alto solo %n pixel, quindi non ha tessere del secondo e del terzo colore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it is only %n pixels high, so it has no tiles of the third colour</source>
        <extracomment>%n is the picture&apos;s height in pixels, 41 to 80.</extracomment>
        <translation>
            <numerusform>è alto solo %n pixel, quindi non ha tessere del terzo colore</numerusform>
            <numerusform>è alto solo %n pixel, quindi non ha tessere del terzo colore</numerusform>
        </translation>
    </message>
</context>
</TS>
