<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Marbellan::AboutBox</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>By the Marbellan team</source>
        <translation>Par l’équipe Marbellan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <extracomment>Starts the desktop&apos;s system-information tool; the button is small.</extracomment>
        <translation>&amp;Infos système...</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment.</translation>
    </message>
    <message>
        <source>Warning: this program is protected by copyright law and licensed under the MIT License. Every copy, whole or in substantial part, must keep its copyright notice and licence text.</source>
        <translation>Avertissement&#xa0;: ce programme est protégé par le droit d’auteur et distribué sous licence MIT. Toute copie de tout ou partie substantielle de ce programme doit conserver la mention de droit d’auteur et le texte de la licence.</translation>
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
        <translation>couleur 1</translation>
    </message>
    <message>
        <source>colour 2</source>
        <translation>couleur 2</translation>
    </message>
    <message>
        <source>colour 3</source>
        <translation>couleur 3</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A cell&apos;s name when it holds no tile.</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What a screen reader says of the board as a whole, which has no name.</extracomment>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>The board is clear: %1 bonus points.</source>
        <translation>Le plateau est vide&#xa0;: %1 points de bonus.</translation>
    </message>
    <message>
        <source>One column closed up.</source>
        <translation>Une colonne vide s’est refermée.</translation>
    </message>
    <message numerus="yes">
        <source>%n columns closed up.</source>
        <translation>
            <numerusform>%n colonne vide s’est refermée.</numerusform>
            <numerusform>%n colonnes vides se sont refermées.</numerusform>
        </translation>
    </message>
    <message>
        <source>One tile left.</source>
        <translation>Il reste une tuile.</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles left.</source>
        <translation>
            <numerusform>Il reste %n tuile.</numerusform>
            <numerusform>Il reste %n tuiles.</numerusform>
        </translation>
    </message>
    <message>
        <source>New game, score %1.</source>
        <extracomment>Told on the cell under the key cursor when a game starts; %1 is the score, 0.</extracomment>
        <translation>Nouvelle partie, score&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Left edge.</source>
        <extracomment>An arrow key or a jump stopped by the left edge of the board.</extracomment>
        <translation>Bord gauche.</translation>
    </message>
    <message>
        <source>Right edge.</source>
        <extracomment>An arrow key or a jump stopped by the right edge of the board.</extracomment>
        <translation>Bord droit.</translation>
    </message>
    <message>
        <source>Top edge.</source>
        <extracomment>An arrow key or a jump stopped by the top edge of the board.</extracomment>
        <translation>Bord supérieur.</translation>
    </message>
    <message>
        <source>Bottom edge.</source>
        <extracomment>An arrow key or a jump stopped by the bottom edge of the board.</extracomment>
        <translation>Bord inférieur.</translation>
    </message>
    <message>
        <source>Nothing removed: the cell is empty.</source>
        <extracomment>Space or Enter on an empty cell.</extracomment>
        <translation>Rien n’a été retiré&#xa0;: la case est vide.</translation>
    </message>
    <message>
        <source>Nothing removed.</source>
        <extracomment>Space or Enter on a single tile; the cell&apos;s description then says why.</extracomment>
        <translation>Rien n’a été retiré.</translation>
    </message>
    <message>
        <source>Column %1, row %2</source>
        <extracomment>The end of every cell&apos;s description: its column (1 to 15) and row (1 to 10).</extracomment>
        <translation>Colonne %1, ligne %2</translation>
    </message>
    <message>
        <source>Hint: the largest group.</source>
        <extracomment>Told on the cell the hint moved the key cursor to; its group follows.</extracomment>
        <translation>Indice&#xa0;: le plus grand groupe.</translation>
    </message>
    <message>
        <source>Hint: %1 at column %2, row %3.</source>
        <extracomment>%1 is the colour of the hinted group, %2 and %3 its column and row.</extracomment>
        <translation>Indice&#xa0;: %1 en colonne %2, ligne %3.</translation>
    </message>
    <message>
        <source>blue</source>
        <extracomment>The blue ringed planet, in one word, as a cell&apos;s name.</extracomment>
        <translation>bleu</translation>
    </message>
    <message>
        <source>orange</source>
        <extracomment>The banded orange giant, in one word, as a cell&apos;s name.</extracomment>
        <translation>orange</translation>
    </message>
    <message>
        <source>moon</source>
        <extracomment>The pale cratered moon, in one word, as a cell&apos;s name.</extracomment>
        <translation>lune</translation>
    </message>
    <message>
        <source>Score %1.</source>
        <extracomment>The score now, after a move or in the summary.</extracomment>
        <translation>Score&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n removed, plus %1.</source>
        <extracomment>Said first after a move; %n is at least 2, %1 what the move scores.</extracomment>
        <translation>
            <numerusform>%n retirée, plus %1.</numerusform>
            <numerusform>%n retirées, plus %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Single tile.</source>
        <extracomment>A tile with no neighbour of its colour, which cannot be removed.</extracomment>
        <translation>Tuile isolée.</translation>
    </message>
    <message numerus="yes">
        <source>Group of %n, scores %1.</source>
        <extracomment>%n is the group&apos;s size, at least 2; %1 what removing it scores.</extracomment>
        <translation>
            <numerusform>Groupe de %n, rapporte %1.</numerusform>
            <numerusform>Groupe de %n, rapporte %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n empty</source>
        <extracomment>In a row or column read aloud, and in the summary: %n empty cells side by side. Spoken; where a speech engine would read &apos;1&apos; in the wrong gender, write the word for one (une, una, uma, ein, jedno) in the singular form.</extracomment>
        <translation>
            <numerusform>une vide</numerusform>
            <numerusform>%n vides</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of colour %1</source>
        <extracomment>In a row or column read aloud, and in the summary: %n tiles of colour %1 side by side. Spoken; where a speech engine would read &apos;1&apos; in the wrong gender, write the word for one (une, una, uma, ein, jedno) in the singular form.</extracomment>
        <translation>
            <numerusform>une de couleur %1</numerusform>
            <numerusform>%n de couleur %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blue</source>
        <extracomment>In a row or column read aloud, and in the summary: %n blue planets side by side. Spoken; where a speech engine would read &apos;1&apos; in the wrong gender, write the word for one (une, una, uma, ein, jedno) in the singular form.</extracomment>
        <translation>
            <numerusform>une bleue</numerusform>
            <numerusform>%n bleues</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n orange</source>
        <extracomment>In a row or column read aloud, and in the summary: %n orange giants side by side. Spoken; where a speech engine would read &apos;1&apos; in the wrong gender, write the word for one (une, una, uma, ein, jedno) in the singular form.</extracomment>
        <translation>
            <numerusform>une orange</numerusform>
            <numerusform>%n orange</numerusform>
        </translation>
    </message>
    <message>
        <source>1 moon</source>
        <extracomment>In a row or column read aloud, and in the summary: one moon between other colours or empty cells. Spoken; where a speech engine would read &apos;1&apos; in the wrong gender, write the word for one (une, una, uma, ein) instead of the digit.</extracomment>
        <translation>une lune</translation>
    </message>
    <message numerus="yes">
        <source>%n moons</source>
        <extracomment>In a row or column read aloud, and in the summary: %n moons side by side. Spoken; where a speech engine would read &apos;1&apos; in the wrong gender, write the word for one (une, una, uma, ein, jedno) in the singular form.</extracomment>
        <translation>
            <numerusform>une lune</numerusform>
            <numerusform>%n lunes</numerusform>
        </translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <extracomment>The C key: %1 is the column (1 to 15), %2 its runs from the top.</extracomment>
        <translation>Colonne %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <extracomment>The R key: %1 is the row (1 to 10), %2 its runs from the left.</extracomment>
        <translation>Ligne %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Columns: %1.</source>
        <extracomment>In the summary: how many columns still hold a tile.</extracomment>
        <translation>Colonnes&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No groups left.</source>
        <extracomment>Tab on a board where no group can be removed.</extracomment>
        <translation>Plus aucun groupe.</translation>
    </message>
    <message>
        <source>Back to the largest group.</source>
        <extracomment>Tab past the smallest group, back to the first.</extracomment>
        <translation>Retour au plus grand groupe.</translation>
    </message>
    <message>
        <source>Back to the smallest group.</source>
        <extracomment>Shift+Tab past the largest group, back to the last.</extracomment>
        <translation>Retour au plus petit groupe.</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <extracomment>In a row or column read aloud: a run (%1, such as &quot;2 moons&quot;) and the column or row it starts at (%2). Keep it as short as the English; it is said after every run but the first.</extracomment>
        <translation>%1 à partir de %2</translation>
    </message>
    <message>
        <source>The board is clear.</source>
        <extracomment>The B and S keys on a board with no tile left.</extracomment>
        <translation>Le plateau est vide.</translation>
    </message>
    <message>
        <source>%1, %2 at column %3, row %4</source>
        <extracomment>The G key, one group of the list: %1 its rank (1 to 9, the key that goes there), %2 its size and colour (such as &quot;12 blue&quot;), %3 and %4 the column and row of its first tile.</extracomment>
        <translation>%1, %2 en colonne %3, ligne %4</translation>
    </message>
    <message>
        <source>Groups: %1.</source>
        <extracomment>The G key: %1 is the list of groups, largest first, each with its rank.</extracomment>
        <translation>Groupes&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n more.</source>
        <extracomment>The G key, after the first nine groups: how many more there are (%n at least 1, the word for one in the singular form where a speech engine would read &apos;1&apos; in the wrong gender for &quot;group&quot;).</extracomment>
        <translation>
            <numerusform>Un de plus.</numerusform>
            <numerusform>%n de plus.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only one group.</source>
        <extracomment>A key 2 to 9 on a board with a single group.</extracomment>
        <translation>Un seul groupe.</translation>
    </message>
    <message numerus="yes">
        <source>Only %n groups.</source>
        <extracomment>A key 1 to 9 beyond the last group: %n groups (at least 2) is all there is.</extracomment>
        <translation>
            <numerusform>Seulement %n groupes.</numerusform>
            <numerusform>Seulement %n groupes.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 gone</source>
        <extracomment>The W key: colour %1 would have no tile left.</extracomment>
        <translation>%1&#xa0;: aucune</translation>
    </message>
    <message>
        <source>%1 %2, up from %3</source>
        <extracomment>The W key: the largest group of colour %1 would have %2 tiles, more than the %3 it has now.</extracomment>
        <translation>%1 %2, contre %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The W key: the largest group of colour %1 would have %2 tiles.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Removing it scores %1, score %2.</source>
        <extracomment>The W key, first: what removing the current group would score (%1) and the score after it (%2).</extracomment>
        <translation>Le retirer rapporte %1, score&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The board would be clear.</source>
        <extracomment>The W key, when removing the group would clear the board.</extracomment>
        <translation>Le plateau serait vide.</translation>
    </message>
    <message>
        <source>Then no more moves.</source>
        <extracomment>The W key, when removing the group would leave no group to remove.</extracomment>
        <translation>Ensuite, plus aucun coup.</translation>
    </message>
    <message>
        <source>Then largest: %1.</source>
        <extracomment>The W key, after the points: %1 is the largest group of each colour after the removal, such as &quot;blue 14, up from 9; orange 5; moon 6&quot;.</extracomment>
        <translation>Ensuite, les plus grands&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Nothing to remove: the cell is empty.</source>
        <extracomment>The W key on an empty cell.</extracomment>
        <translation>Rien à retirer&#xa0;: la case est vide.</translation>
    </message>
    <message>
        <source>Nothing to remove.</source>
        <extracomment>The W key on a single tile; the cell&apos;s description then says &quot;Single tile.&quot;.</extracomment>
        <translation>Rien à retirer.</translation>
    </message>
    <message>
        <source>Joins %1 to %2, from %3.</source>
        <extracomment>The J key, told before the group it went to and its place: removing that group would make the largest group of colour %1 (a colour&apos;s name, such as &quot;blue&quot;) %2 tiles, up from the %3 it has now. Keep it as short as the English.</extracomment>
        <translation>%1 passe à %2, contre %3.</translation>
    </message>
    <message>
        <source>Nothing grows %1.</source>
        <extracomment>The J key when no removal would make the largest group of colour %1 (a colour&apos;s name, such as &quot;blue&quot;) any larger; the key cursor stays.</extracomment>
        <translation>%1 ne grandira pas.</translation>
    </message>
    <message>
        <source>Keys: arrows, step a cell; Shift and an arrow, next colour; Home, End, the row&apos;s first and last tile; Page Up, the column&apos;s top tile; Page Down, the bottom row; Tab, Shift Tab, next group, from the largest after a move, a removal, the hint or a new game, not after a read; 1 to 9, the group of that rank; R, row; C, column; Shift R, Shift C, next row, next column; B, the board; S, summary; G, groups; W, what removing would do; J, the removal that most grows the colour J keeps, at first this cell&apos;s, again for the next; Shift J, the next colour; H, hint; Space, Enter, remove the group; F1, this list. Where Am I repeats the cell.</source>
        <extracomment>The F1 key on the board, only ever heard. Name the keys as the keyboards of your language print them, each followed by a comma, so a speech engine says the key&apos;s name. Where Am I is the screen reader&apos;s own command.</extracomment>
        <translation>Touches&#xa0;: flèches, case par case&#xa0;; Maj et une flèche, couleur suivante&#xa0;; Début, Fin, les extrémités de la ligne&#xa0;; Page précédente, la tuile du haut de la colonne&#xa0;; Page suivante, la ligne du bas&#xa0;; Tab, Maj Tab, groupe suivant, à partir du plus grand après un déplacement, un retrait, l’indice ou une nouvelle partie, pas après une lecture&#xa0;; 1 à 9, le groupe de ce rang&#xa0;; R, ligne&#xa0;; C, colonne&#xa0;; Maj R, Maj C, ligne suivante, colonne suivante&#xa0;; B, le plateau&#xa0;; S, résumé&#xa0;; G, groupes&#xa0;; W, ce que ferait le retrait&#xa0;; J, le retrait qui fait le plus grandir la couleur que J garde, d’abord celle de cette case, encore pour le suivant&#xa0;; Maj J, couleur suivante&#xa0;; H, indice&#xa0;; Espace, Entrée, retirer le groupe&#xa0;; F1, cette liste. Où suis-je répète la case.</translation>
    </message>
</context>
<context>
    <name>Marbellan::HighScoreWindow</name>
    <message>
        <source>High Score Table</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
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
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Your score has left the high-score table meanwhile, so your name was not stored.</source>
        <translation>Votre score est sorti entre-temps du tableau des meilleurs scores&#xa0;; votre nom n’a donc pas été enregistré.</translation>
    </message>
    <message>
        <source>Place %1: no name, score %2.</source>
        <extracomment>What a screen reader says of a row of the table whose name is empty: %1 the place, %2 the score.</extracomment>
        <translation>Place %1&#xa0;: sans nom, score %2.</translation>
    </message>
    <message>
        <source>Place %1: %2, score %3.</source>
        <extracomment>What a screen reader says of a row of the table: %1 the place, %2 the name, %3 the score.</extracomment>
        <translation>Place %1&#xa0;: %2, score %3.</translation>
    </message>
    <message>
        <source>Place %1, score %2: type your name, then press Tab and Space for OK.</source>
        <translation>Place %1, score %2&#xa0;: saisissez votre nom, puis appuyez sur Tab et sur Espace pour choisir OK.</translation>
    </message>
    <message>
        <source>The high-score table is back to its ten default entries.</source>
        <translation>Le tableau des meilleurs scores a retrouvé ses dix entrées par défaut.</translation>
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
        <translation>le texte de %1 ne peut pas être enregistré</translation>
    </message>
    <message>
        <source>the value on line %1 runs on into the lines after it</source>
        <translation>la valeur de la ligne %1 se poursuit sur les lignes suivantes</translation>
    </message>
    <message>
        <source>line %1 would read differently after the change</source>
        <translation>la ligne %1 serait lue autrement après la modification</translation>
    </message>
</context>
<context>
    <name>Marbellan::MainWindow</name>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Load Theme...</source>
        <translation>&amp;Charger un thème...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Meilleurs scores...</translation>
    </message>
    <message>
        <source>&amp;About Marbellan...</source>
        <translation>À &amp;propos de Marbellan...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>&amp;Scores</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The caption beside the score, in a panel 40 pixels wide: the shortest word.</extracomment>
        <translation>Score</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; could not be loaded: %2.

The built-in theme is used instead.</source>
        <translation>Le thème «&#xa0;%1&#xa0;» n’a pas pu être chargé&#xa0;: %2.

Le thème intégré est utilisé à la place.</translation>
    </message>
    <message>
        <source>Select Theme</source>
        <translation>Choisir un thème</translation>
    </message>
    <message>
        <source>(*.BMP)</source>
        <translation>(*.BMP)</translation>
    </message>
    <message>
        <source>You Have Won !</source>
        <translation>Vous avez gagné&#xa0;!</translation>
    </message>
    <message>
        <source>No more moves !</source>
        <translation>Plus aucun coup possible&#xa0;!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Partie terminée</translation>
    </message>
</context>
<context>
    <name>Marbellan::ScorePanel</name>
    <message>
        <source>Score: %1</source>
        <extracomment>What a screen reader reads of the score panel; %1 is the score.</extracomment>
        <translation>Score&#xa0;: %1</translation>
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
        <translation>%1 n’a pas pu être lu (%2)</translation>
    </message>
    <message>
        <source>%1 is not a file on disk (it holds other than its size says)</source>
        <translation>%1 n’est pas un fichier ordinaire (son contenu ne correspond pas à sa taille)</translation>
    </message>
    <message>
        <source>%1 is too large (%2, more than the %3 a settings file may hold)</source>
        <translation>%1 est trop volumineux (%2, plus que les %3 autorisés pour un fichier de réglages)</translation>
    </message>
    <message>
        <source>%1 is not a file but a folder</source>
        <translation>%1 n’est pas un fichier mais un dossier</translation>
    </message>
    <message>
        <source>%1 is not a file but a pipe</source>
        <translation>%1 n’est pas un fichier mais un tube</translation>
    </message>
    <message>
        <source>%1 is not a file but a device</source>
        <translation>%1 n’est pas un fichier mais un périphérique</translation>
    </message>
    <message>
        <source>%1 is not a file but a socket</source>
        <translation>%1 n’est pas un fichier mais un socket</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>the path %1 is longer than the system allows</source>
        <translation>le chemin %1 est plus long que ce que permet le système</translation>
    </message>
    <message>
        <source>%1 kept changing while it was read (another program is writing it)</source>
        <translation>%1 n’a cessé de changer pendant sa lecture (un autre programme est en train de l’écrire)</translation>
    </message>
</context>
<context>
    <name>Marbellan::SettingsStore</name>
    <message>
        <source>Marbellan could not read its settings: %1, so its defaults are used.</source>
        <translation>Marbellan n’a pas pu lire ses réglages&#xa0;: %1&#xa0;; les réglages par défaut sont donc utilisés.</translation>
    </message>
    <message>
        <source>the folder %1 could not be made.</source>
        <translation>le dossier %1 n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>%1, so it was left unchanged.</source>
        <translation>%1&#xa0;; le fichier est donc resté inchangé.</translation>
    </message>
    <message>
        <source>%1, so %2 was left unchanged.</source>
        <translation>%1&#xa0;; %2 est donc resté inchangé.</translation>
    </message>
    <message>
        <source>Marbellan could not save its settings: %1</source>
        <translation>Marbellan n’a pas pu enregistrer ses réglages&#xa0;: %1</translation>
    </message>
    <message>
        <source></source>
        <comment>The short reasons complete &quot;Marbellan could not save its settings: &lt;reason&gt;&quot; or &quot;Marbellan could not read its settings: &lt;reason&gt;, so its defaults are used.&quot;</comment>
        <translation></translation>
    </message>
    <message>
        <source>the change would make %1 larger than the %2 a settings file may hold, so it was left unchanged.</source>
        <translation>la modification rendrait %1 plus volumineux que les %2 autorisés pour un fichier de réglages&#xa0;; le fichier est donc resté inchangé.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>%1 could not be written (%2).</source>
        <translation>%1 n’a pas pu être écrit (%2).</translation>
    </message>
    <message>
        <source>the lock file %1 is a folder</source>
        <translation>le fichier de verrouillage %1 est un dossier</translation>
    </message>
    <message>
        <source>the lock file %1 is a link to %2, which does not exist</source>
        <translation>le fichier de verrouillage %1 est un lien vers %2, qui n’existe pas</translation>
    </message>
    <message>
        <source>the lock file %1 is a link to %2, not a file of its own</source>
        <translation>le fichier de verrouillage %1 est un lien vers %2 et non un fichier à part entière</translation>
    </message>
    <message>
        <source>the lock file %1 is not a file</source>
        <translation>le fichier de verrouillage %1 n’est pas un fichier</translation>
    </message>
    <message>
        <source>the lock file %1 belongs to another user</source>
        <translation>le fichier de verrouillage %1 appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be looked at (%2)</source>
        <translation>le fichier de verrouillage %1 ne peut pas être examiné (%2)</translation>
    </message>
    <message>
        <source>no lock file can be made in the folder %1 (%2)</source>
        <translation>aucun fichier de verrouillage ne peut être créé dans le dossier %1 (%2)</translation>
    </message>
    <message>
        <source>the lock file %1 could not be made (%2)</source>
        <translation>le fichier de verrouillage %1 n’a pas pu être créé (%2)</translation>
    </message>
    <message>
        <source>the lock file %1 could not be made</source>
        <translation>le fichier de verrouillage %1 n’a pas pu être créé</translation>
    </message>
    <message>
        <source>another running Marbellan kept %1 locked</source>
        <translation>une autre instance de Marbellan en cours d’exécution a gardé %1 verrouillé</translation>
    </message>
    <message>
        <source>the lock file %1 is no lock: at %2 it is far larger than any lock</source>
        <translation>le fichier de verrouillage %1 n’est pas un verrou : avec %2, il est bien plus grand que tout verrou</translation>
    </message>
    <message>
        <source>the lock file %1 may be left by a copy of Marbellan that has ended, and this file system offers no locks to take it over with; if no Marbellan is running, remove it</source>
        <translation>le fichier de verrouillage %1 a peut-être été laissé par une instance de Marbellan terminée, et ce système de fichiers n’offre pas de verrous pour le reprendre ; si aucun Marbellan n’est en cours d’exécution, supprimez-le</translation>
    </message>
    <message>
        <source>the lock file %1 is being made by another Marbellan, or was left empty by one that has ended, which is judged when it is %2 seconds old</source>
        <translation>le fichier de verrouillage %1 est en cours de création par une autre instance de Marbellan, ou a été laissé vide par une instance terminée, ce qui sera jugé quand il aura %2 secondes</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be read</source>
        <translation>le fichier de verrouillage %1 est illisible</translation>
    </message>
    <message>
        <source>the folder %1 could not be made (%2).</source>
        <translation>le dossier %1 n’a pas pu être créé (%2).</translation>
    </message>
</context>
<context>
    <name>Marbellan::ThemeSheet</name>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n’existe pas</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n’est pas un fichier</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>le fichier ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>the file is incomplete: it ends inside its header</source>
        <translation>le fichier est incomplet&#xa0;: il s’arrête au milieu de son en-tête</translation>
    </message>
    <message>
        <source>it is not a BMP picture</source>
        <translation>ce n’est pas une image BMP</translation>
    </message>
    <message>
        <source>the file is incomplete: its picture needs %1 bytes, it holds %2</source>
        <translation>le fichier est incomplet&#xa0;: son image demande %1 octets, il n’en contient que %2</translation>
    </message>
    <message>
        <source>it cannot be read as a picture (%1)</source>
        <translation>il ne peut pas être lu comme une image (%1)</translation>
    </message>
    <message>
        <source></source>
        <comment>Each reason ends the sentence &quot;The theme ... could not be loaded: &lt;reason&gt;.&quot;</comment>
        <translation></translation>
    </message>
    <message>
        <source>its path is longer than the system allows</source>
        <translation>son chemin est plus long que le système ne le permet</translation>
    </message>
    <message>
        <source>its header is damaged: it describes a picture too large for any file</source>
        <translation>son en-tête est endommagé&#xa0;: il décrit une image trop grande pour tout fichier</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels need more than the %3 MB a picture may take</source>
        <translation>l’image est trop grande&#xa0;: %1 x %2 pixels demandent plus que les %3 Mo qu’une image peut occuper</translation>
    </message>
    <message>
        <source>it is only 1 pixel high, so it has no tiles of the second and third colours</source>
        <translation>il ne fait qu’un pixel de haut et n’a donc aucune tuile des deuxième et troisième couleurs</translation>
    </message>
    <message numerus="yes">
        <source>it is only %n pixels high, so it has no tiles of the second and third colours</source>
        <extracomment>%n is the picture&apos;s height in pixels, 2 to 40.</extracomment>
        <translation>
            <numerusform>il ne fait que %n pixel de haut et n’a donc aucune tuile des deuxième et troisième couleurs</numerusform>
            <numerusform>il ne fait que %n pixels de haut et n’a donc aucune tuile des deuxième et troisième couleurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it is only %n pixels high, so it has no tiles of the third colour</source>
        <extracomment>%n is the picture&apos;s height in pixels, 41 to 80.</extracomment>
        <translation>
            <numerusform>il ne fait que %n pixel de haut et n’a donc aucune tuile de la troisième couleur</numerusform>
            <numerusform>il ne fait que %n pixels de haut et n’a donc aucune tuile de la troisième couleur</numerusform>
        </translation>
    </message>
</context>
</TS>
