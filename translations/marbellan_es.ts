<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Marbellan::AboutBox</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>By the Marbellan team</source>
        <translation>Por el equipo de Marbellan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <extracomment>Starts the desktop&apos;s system-information tool; the button is small.</extracomment>
        <translation>&amp;Info. sistema...</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento.</translation>
    </message>
    <message>
        <source>Warning: this program is protected by copyright law and licensed under the MIT License. Every copy, whole or in substantial part, must keep its copyright notice and licence text.</source>
        <translation>Advertencia: este programa está protegido por la ley de derechos de autor y se distribuye bajo la licencia MIT. Toda copia, total o de una parte sustancial, debe conservar su aviso de derechos de autor y el texto de la licencia.</translation>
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
        <translation>color 1</translation>
    </message>
    <message>
        <source>colour 2</source>
        <translation>color 2</translation>
    </message>
    <message>
        <source>colour 3</source>
        <translation>color 3</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>A cell&apos;s name when it holds no tile.</extracomment>
        <translation>vacía</translation>
    </message>
    <message>
        <source>Board</source>
        <extracomment>What a screen reader says of the board as a whole, which has no name.</extracomment>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>The board is clear: %1 bonus points.</source>
        <translation>El tablero está vacío: %1 puntos extra.</translation>
    </message>
    <message>
        <source>One column closed up.</source>
        <translation>Ha desaparecido una columna vacía.</translation>
    </message>
    <message numerus="yes">
        <source>%n columns closed up.</source>
        <translation>
            <numerusform>Ha desaparecido %n columna vacía.</numerusform>
            <numerusform>Han desaparecido %n columnas vacías.</numerusform>
        </translation>
    </message>
    <message>
        <source>One tile left.</source>
        <translation>Queda una ficha.</translation>
    </message>
    <message numerus="yes">
        <source>%n tiles left.</source>
        <translation>
            <numerusform>Queda %n ficha.</numerusform>
            <numerusform>Quedan %n fichas.</numerusform>
        </translation>
    </message>
    <message>
        <source>New game, score %1.</source>
        <extracomment>Told on the cell under the key cursor when a game starts; %1 is the score, 0.</extracomment>
        <translation>Nueva partida, %1 puntos.</translation>
    </message>
    <message>
        <source>Left edge.</source>
        <extracomment>An arrow key or a jump stopped by the left edge of the board.</extracomment>
        <translation>Borde izquierdo.</translation>
    </message>
    <message>
        <source>Right edge.</source>
        <extracomment>An arrow key or a jump stopped by the right edge of the board.</extracomment>
        <translation>Borde derecho.</translation>
    </message>
    <message>
        <source>Top edge.</source>
        <extracomment>An arrow key or a jump stopped by the top edge of the board.</extracomment>
        <translation>Borde superior.</translation>
    </message>
    <message>
        <source>Bottom edge.</source>
        <extracomment>An arrow key or a jump stopped by the bottom edge of the board.</extracomment>
        <translation>Borde inferior.</translation>
    </message>
    <message>
        <source>Nothing removed: the cell is empty.</source>
        <extracomment>Space or Enter on an empty cell.</extracomment>
        <translation>No se ha quitado nada: la casilla está vacía.</translation>
    </message>
    <message>
        <source>Nothing removed.</source>
        <extracomment>Space or Enter on a single tile; the cell&apos;s description then says why.</extracomment>
        <translation>No se ha quitado nada.</translation>
    </message>
    <message>
        <source>Column %1, row %2</source>
        <extracomment>The end of every cell&apos;s description: its column (1 to 15) and row (1 to 10).</extracomment>
        <translation>Columna %1, fila %2</translation>
    </message>
    <message>
        <source>Hint: the largest group.</source>
        <extracomment>Told on the cell the hint moved the key cursor to; its group follows.</extracomment>
        <translation>Pista: el grupo más grande.</translation>
    </message>
    <message>
        <source>Hint: %1 at column %2, row %3.</source>
        <extracomment>%1 is the colour of the hinted group, %2 and %3 its column and row.</extracomment>
        <translation>Pista: %1 en la columna %2, fila %3.</translation>
    </message>
    <message>
        <source>blue</source>
        <extracomment>The blue ringed planet, in one word, as a cell&apos;s name.</extracomment>
        <translation>azul</translation>
    </message>
    <message>
        <source>orange</source>
        <extracomment>The banded orange giant, in one word, as a cell&apos;s name.</extracomment>
        <translation>naranja</translation>
    </message>
    <message>
        <source>moon</source>
        <extracomment>The pale cratered moon, in one word, as a cell&apos;s name.</extracomment>
        <translation>luna</translation>
    </message>
    <message>
        <source>Score %1.</source>
        <extracomment>The score now, after a move or in the summary.</extracomment>
        <translation>Puntuación: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n removed, plus %1.</source>
        <extracomment>Said first after a move; %n is at least 2, %1 what the move scores.</extracomment>
        <translation>
            <numerusform>%n quitada, más %1.</numerusform>
            <numerusform>%n quitadas, más %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Single tile.</source>
        <extracomment>A tile with no neighbour of its colour, which cannot be removed.</extracomment>
        <translation>Ficha aislada.</translation>
    </message>
    <message numerus="yes">
        <source>Group of %n, scores %1.</source>
        <extracomment>%n is the group&apos;s size, at least 2; %1 what removing it scores.</extracomment>
        <translation>
            <numerusform>Grupo de %n, suma %1.</numerusform>
            <numerusform>Grupo de %n, suma %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n empty</source>
        <extracomment>In a row or column read aloud, and in the summary: %n empty cells side by side. Spoken; where a speech engine would read &apos;1&apos; in the wrong gender, write the word for one (une, una, uma, ein, jedno) in the singular form.</extracomment>
        <translation>
            <numerusform>una vacía</numerusform>
            <numerusform>%n vacías</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of colour %1</source>
        <extracomment>In a row or column read aloud, and in the summary: %n tiles of colour %1 side by side. Spoken; where a speech engine would read &apos;1&apos; in the wrong gender, write the word for one (une, una, uma, ein, jedno) in the singular form.</extracomment>
        <translation>
            <numerusform>una de color %1</numerusform>
            <numerusform>%n de color %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n blue</source>
        <extracomment>In a row or column read aloud, and in the summary: %n blue planets side by side. Spoken; where a speech engine would read &apos;1&apos; in the wrong gender, write the word for one (une, una, uma, ein, jedno) in the singular form.</extracomment>
        <translation>
            <numerusform>una azul</numerusform>
            <numerusform>%n azules</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n orange</source>
        <extracomment>In a row or column read aloud, and in the summary: %n orange giants side by side. Spoken; where a speech engine would read &apos;1&apos; in the wrong gender, write the word for one (une, una, uma, ein, jedno) in the singular form.</extracomment>
        <translation>
            <numerusform>una naranja</numerusform>
            <numerusform>%n naranjas</numerusform>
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
            <numerusform>%n lunas</numerusform>
        </translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <extracomment>The C key: %1 is the column (1 to 15), %2 its runs from the top.</extracomment>
        <translation>Columna %1: %2.</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <extracomment>The R key: %1 is the row (1 to 10), %2 its runs from the left.</extracomment>
        <translation>Fila %1: %2.</translation>
    </message>
    <message>
        <source>Columns: %1.</source>
        <extracomment>In the summary: how many columns still hold a tile.</extracomment>
        <translation>Columnas: %1.</translation>
    </message>
    <message>
        <source>No groups left.</source>
        <extracomment>Tab on a board where no group can be removed.</extracomment>
        <translation>No quedan grupos.</translation>
    </message>
    <message>
        <source>Back to the largest group.</source>
        <extracomment>Tab past the smallest group, back to the first.</extracomment>
        <translation>De nuevo el grupo más grande.</translation>
    </message>
    <message>
        <source>Back to the smallest group.</source>
        <extracomment>Shift+Tab past the largest group, back to the last.</extracomment>
        <translation>De nuevo el grupo más pequeño.</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <extracomment>In a row or column read aloud: a run (%1, such as &quot;2 moons&quot;) and the column or row it starts at (%2). Keep it as short as the English; it is said after every run but the first.</extracomment>
        <translation>%1 desde %2</translation>
    </message>
    <message>
        <source>The board is clear.</source>
        <extracomment>The B and S keys on a board with no tile left.</extracomment>
        <translation>El tablero está vacío.</translation>
    </message>
    <message>
        <source>%1, %2 at column %3, row %4</source>
        <extracomment>The G key, one group of the list: %1 its rank (1 to 9, the key that goes there), %2 its size and colour (such as &quot;12 blue&quot;), %3 and %4 the column and row of its first tile.</extracomment>
        <translation>%1, %2 en la columna %3, fila %4</translation>
    </message>
    <message>
        <source>Groups: %1.</source>
        <extracomment>The G key: %1 is the list of groups, largest first, each with its rank.</extracomment>
        <translation>Grupos: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n more.</source>
        <extracomment>The G key, after the first nine groups: how many more there are (%n at least 1, the word for one in the singular form where a speech engine would read &apos;1&apos; in the wrong gender for &quot;group&quot;).</extracomment>
        <translation>
            <numerusform>Uno más.</numerusform>
            <numerusform>%n más.</numerusform>
        </translation>
    </message>
    <message>
        <source>Only one group.</source>
        <extracomment>A key 2 to 9 on a board with a single group.</extracomment>
        <translation>Solo un grupo.</translation>
    </message>
    <message numerus="yes">
        <source>Only %n groups.</source>
        <extracomment>A key 1 to 9 beyond the last group: %n groups (at least 2) is all there is.</extracomment>
        <translation>
            <numerusform>Solo %n grupos.</numerusform>
            <numerusform>Solo %n grupos.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 gone</source>
        <extracomment>The W key: colour %1 would have no tile left.</extracomment>
        <translation>%1: ninguna</translation>
    </message>
    <message>
        <source>%1 %2, up from %3</source>
        <extracomment>The W key: the largest group of colour %1 would have %2 tiles, more than the %3 it has now.</extracomment>
        <translation>%1 %2, antes %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The W key: the largest group of colour %1 would have %2 tiles.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Removing it scores %1, score %2.</source>
        <extracomment>The W key, first: what removing the current group would score (%1) and the score after it (%2).</extracomment>
        <translation>Quitarlo suma %1, puntuación: %2.</translation>
    </message>
    <message>
        <source>The board would be clear.</source>
        <extracomment>The W key, when removing the group would clear the board.</extracomment>
        <translation>El tablero quedaría vacío.</translation>
    </message>
    <message>
        <source>Then no more moves.</source>
        <extracomment>The W key, when removing the group would leave no group to remove.</extracomment>
        <translation>Después, no quedan jugadas.</translation>
    </message>
    <message>
        <source>Then largest: %1.</source>
        <extracomment>The W key, after the points: %1 is the largest group of each colour after the removal, such as &quot;blue 14, up from 9; orange 5; moon 6&quot;.</extracomment>
        <translation>Después, los mayores: %1.</translation>
    </message>
    <message>
        <source>Nothing to remove: the cell is empty.</source>
        <extracomment>The W key on an empty cell.</extracomment>
        <translation>Nada que quitar: la casilla está vacía.</translation>
    </message>
    <message>
        <source>Nothing to remove.</source>
        <extracomment>The W key on a single tile; the cell&apos;s description then says &quot;Single tile.&quot;.</extracomment>
        <translation>Nada que quitar.</translation>
    </message>
    <message>
        <source>Joins %1 to %2, from %3.</source>
        <extracomment>The J key, told before the group it went to and its place: removing that group would make the largest group of colour %1 (a colour&apos;s name, such as &quot;blue&quot;) %2 tiles, up from the %3 it has now. Keep it as short as the English.</extracomment>
        <translation>%1 pasa a %2, antes %3.</translation>
    </message>
    <message>
        <source>Nothing grows %1.</source>
        <extracomment>The J key when no removal would make the largest group of colour %1 (a colour&apos;s name, such as &quot;blue&quot;) any larger; the key cursor stays.</extracomment>
        <translation>%1 no crecerá.</translation>
    </message>
    <message>
        <source>Keys: arrows, step a cell; Shift and an arrow, next colour; Home, End, the row&apos;s first and last tile; Page Up, the column&apos;s top tile; Page Down, the bottom row; Tab, Shift Tab, next group, from the largest after a move, a removal, the hint or a new game, not after a read; 1 to 9, the group of that rank; R, row; C, column; Shift R, Shift C, next row, next column; B, the board; S, summary; G, groups; W, what removing would do; J, the removal that most grows the colour J keeps, at first this cell&apos;s, again for the next; Shift J, the next colour; H, hint; Space, Enter, remove the group; F1, this list. Where Am I repeats the cell.</source>
        <extracomment>The F1 key on the board, only ever heard. Name the keys as the keyboards of your language print them, each followed by a comma, so a speech engine says the key&apos;s name. Where Am I is the screen reader&apos;s own command.</extracomment>
        <translation>Teclas: flechas, una casilla; Mayús y una flecha, siguiente color; Inicio, Fin, primera y última ficha de la fila; Re Pág, ficha superior de la columna; Av Pág, fila inferior; Tab, Mayús Tab, siguiente grupo, desde el mayor tras mover, quitar, pedir la pista o empezar partida, no tras una lectura; 1 a 9, el grupo de ese puesto; R, fila; C, columna; Mayús R, Mayús C, fila siguiente, columna siguiente; B, el tablero; S, resumen; G, grupos; W, qué haría quitarlo; J, el grupo que más hace crecer al quitarlo el color que guarda J, al principio el de esta casilla, otra vez, el siguiente; Mayús J, siguiente color; H, pista; Espacio, Intro, quitar el grupo; F1, esta lista. Dónde estoy repite la casilla.</translation>
    </message>
</context>
<context>
    <name>Marbellan::HighScoreWindow</name>
    <message>
        <source>High Score Table</source>
        <translation>Mejores puntuaciones</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Reset Scores</source>
        <extracomment>Puts the ten default entries back; the button is small.</extracomment>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Your score has left the high-score table meanwhile, so your name was not stored.</source>
        <translation>Tu puntuación ha salido mientras tanto de la tabla de mejores puntuaciones, así que tu nombre no se ha guardado.</translation>
    </message>
    <message>
        <source>Place %1: no name, score %2.</source>
        <extracomment>What a screen reader says of a row of the table whose name is empty: %1 the place, %2 the score.</extracomment>
        <translation>Puesto %1: sin nombre, %2 puntos.</translation>
    </message>
    <message>
        <source>Place %1: %2, score %3.</source>
        <extracomment>What a screen reader says of a row of the table: %1 the place, %2 the name, %3 the score.</extracomment>
        <translation>Puesto %1: %2, %3 puntos.</translation>
    </message>
    <message>
        <source>Place %1, score %2: type your name, then press Tab and Space for OK.</source>
        <translation>Puesto %1, puntuación %2: escribe tu nombre y después pulsa Tab y Espacio para elegir Aceptar.</translation>
    </message>
    <message>
        <source>The high-score table is back to its ten default entries.</source>
        <translation>La tabla de mejores puntuaciones vuelve a tener sus diez entradas predeterminadas.</translation>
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
        <translation>el texto de %1 no se puede guardar</translation>
    </message>
    <message>
        <source>the value on line %1 runs on into the lines after it</source>
        <translation>el valor de la línea %1 continúa en las líneas siguientes</translation>
    </message>
    <message>
        <source>line %1 would read differently after the change</source>
        <translation>la línea %1 se leería de otra forma tras el cambio</translation>
    </message>
</context>
<context>
    <name>Marbellan::MainWindow</name>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Load Theme...</source>
        <translation>&amp;Cargar tema...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Mejores puntuaciones...</translation>
    </message>
    <message>
        <source>&amp;About Marbellan...</source>
        <translation>&amp;Acerca de Marbellan...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>&amp;Puntuaciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The caption beside the score, in a panel 40 pixels wide: the shortest word.</extracomment>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; could not be loaded: %2.

The built-in theme is used instead.</source>
        <translation>No se pudo cargar el tema «%1»: %2.

En su lugar se usa el tema integrado.</translation>
    </message>
    <message>
        <source>Select Theme</source>
        <translation>Elegir tema</translation>
    </message>
    <message>
        <source>(*.BMP)</source>
        <translation>(*.BMP)</translation>
    </message>
    <message>
        <source>You Have Won !</source>
        <translation>¡Has ganado!</translation>
    </message>
    <message>
        <source>No more moves !</source>
        <translation>¡No quedan movimientos!</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fin de la partida</translation>
    </message>
</context>
<context>
    <name>Marbellan::ScorePanel</name>
    <message>
        <source>Score: %1</source>
        <extracomment>What a screen reader reads of the score panel; %1 is the score.</extracomment>
        <translation>Puntos: %1</translation>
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
        <translation>no se pudo leer %1 (%2)</translation>
    </message>
    <message>
        <source>%1 is not a file on disk (it holds other than its size says)</source>
        <translation>%1 no es un archivo normal (contiene algo distinto de lo que indica su tamaño)</translation>
    </message>
    <message>
        <source>%1 is too large (%2, more than the %3 a settings file may hold)</source>
        <translation>%1 es demasiado grande (%2, más de los %3 que puede ocupar un archivo de configuración)</translation>
    </message>
    <message>
        <source>%1 is not a file but a folder</source>
        <translation>%1 no es un archivo, sino una carpeta</translation>
    </message>
    <message>
        <source>%1 is not a file but a pipe</source>
        <translation>%1 no es un archivo, sino una tubería</translation>
    </message>
    <message>
        <source>%1 is not a file but a device</source>
        <translation>%1 no es un archivo, sino un dispositivo</translation>
    </message>
    <message>
        <source>%1 is not a file but a socket</source>
        <translation>%1 no es un archivo, sino un socket</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>the path %1 is longer than the system allows</source>
        <translation>la ruta %1 es más larga de lo que permite el sistema</translation>
    </message>
    <message>
        <source>%1 kept changing while it was read (another program is writing it)</source>
        <translation>%1 cambiaba una y otra vez mientras se leía (otro programa lo está escribiendo)</translation>
    </message>
</context>
<context>
    <name>Marbellan::SettingsStore</name>
    <message>
        <source>Marbellan could not read its settings: %1, so its defaults are used.</source>
        <translation>Marbellan no pudo leer su configuración: %1, así que se usarán los valores predeterminados.</translation>
    </message>
    <message>
        <source>the folder %1 could not be made.</source>
        <translation>no se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>%1, so it was left unchanged.</source>
        <translation>%1, así que el archivo no se ha modificado.</translation>
    </message>
    <message>
        <source>%1, so %2 was left unchanged.</source>
        <translation>%1, así que %2 no se ha modificado.</translation>
    </message>
    <message>
        <source>Marbellan could not save its settings: %1</source>
        <translation>Marbellan no pudo guardar su configuración: %1</translation>
    </message>
    <message>
        <source></source>
        <comment>The short reasons complete &quot;Marbellan could not save its settings: &lt;reason&gt;&quot; or &quot;Marbellan could not read its settings: &lt;reason&gt;, so its defaults are used.&quot;</comment>
        <translation></translation>
    </message>
    <message>
        <source>the change would make %1 larger than the %2 a settings file may hold, so it was left unchanged.</source>
        <translation>el cambio haría que %1 superase los %2 que puede ocupar un archivo de configuración, así que no se ha modificado.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>%1 could not be written (%2).</source>
        <translation>no se pudo escribir %1 (%2).</translation>
    </message>
    <message>
        <source>the lock file %1 is a folder</source>
        <translation>el archivo de bloqueo %1 es una carpeta</translation>
    </message>
    <message>
        <source>the lock file %1 is a link to %2, which does not exist</source>
        <translation>el archivo de bloqueo %1 es un enlace a %2, que no existe</translation>
    </message>
    <message>
        <source>the lock file %1 is a link to %2, not a file of its own</source>
        <translation>el archivo de bloqueo %1 es un enlace a %2 y no un archivo propio</translation>
    </message>
    <message>
        <source>the lock file %1 is not a file</source>
        <translation>el archivo de bloqueo %1 no es un archivo</translation>
    </message>
    <message>
        <source>the lock file %1 belongs to another user</source>
        <translation>el archivo de bloqueo %1 pertenece a otro usuario</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be looked at (%2)</source>
        <translation>no se puede examinar el archivo de bloqueo %1 (%2)</translation>
    </message>
    <message>
        <source>no lock file can be made in the folder %1 (%2)</source>
        <translation>no se puede crear un archivo de bloqueo en la carpeta %1 (%2)</translation>
    </message>
    <message>
        <source>the lock file %1 could not be made (%2)</source>
        <translation>no se pudo crear el archivo de bloqueo %1 (%2)</translation>
    </message>
    <message>
        <source>the lock file %1 could not be made</source>
        <translation>no se pudo crear el archivo de bloqueo %1</translation>
    </message>
    <message>
        <source>another running Marbellan kept %1 locked</source>
        <translation>otra instancia de Marbellan en ejecución mantuvo bloqueado %1</translation>
    </message>
    <message>
        <source>the lock file %1 is no lock: at %2 it is far larger than any lock</source>
        <translation>el archivo de bloqueo %1 no es un bloqueo: con %2 es mucho mayor que cualquier bloqueo</translation>
    </message>
    <message>
        <source>the lock file %1 may be left by a copy of Marbellan that has ended, and this file system offers no locks to take it over with; if no Marbellan is running, remove it</source>
        <translation>el archivo de bloqueo %1 puede haberlo dejado una instancia de Marbellan ya terminada, y este sistema de archivos no ofrece bloqueos con los que recuperarlo; si no hay ningún Marbellan en ejecución, elimínelo</translation>
    </message>
    <message>
        <source>the lock file %1 is being made by another Marbellan, or was left empty by one that has ended, which is judged when it is %2 seconds old</source>
        <translation>el archivo de bloqueo %1 lo está creando otra instancia de Marbellan, o lo dejó vacío una ya terminada, lo que se juzgará cuando tenga %2 segundos</translation>
    </message>
    <message>
        <source>the lock file %1 cannot be read</source>
        <translation>el archivo de bloqueo %1 no se puede leer</translation>
    </message>
    <message>
        <source>the folder %1 could not be made (%2).</source>
        <translation>no se pudo crear la carpeta %1 (%2).</translation>
    </message>
</context>
<context>
    <name>Marbellan::ThemeSheet</name>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>el archivo no se puede leer (%1)</translation>
    </message>
    <message>
        <source>the file is incomplete: it ends inside its header</source>
        <translation>el archivo está incompleto: termina dentro de su cabecera</translation>
    </message>
    <message>
        <source>it is not a BMP picture</source>
        <translation>no es una imagen BMP</translation>
    </message>
    <message>
        <source>the file is incomplete: its picture needs %1 bytes, it holds %2</source>
        <translation>el archivo está incompleto: su imagen necesita %1 bytes y solo contiene %2</translation>
    </message>
    <message>
        <source>it cannot be read as a picture (%1)</source>
        <translation>no se puede leer como imagen (%1)</translation>
    </message>
    <message>
        <source></source>
        <comment>Each reason ends the sentence &quot;The theme ... could not be loaded: &lt;reason&gt;.&quot;</comment>
        <translation></translation>
    </message>
    <message>
        <source>its path is longer than the system allows</source>
        <translation>su ruta es más larga de lo que permite el sistema</translation>
    </message>
    <message>
        <source>its header is damaged: it describes a picture too large for any file</source>
        <translation>su cabecera está dañada: describe una imagen demasiado grande para cualquier archivo</translation>
    </message>
    <message>
        <source>the picture is too large: %1 x %2 pixels need more than the %3 MB a picture may take</source>
        <translation>la imagen es demasiado grande: %1 x %2 píxeles necesitan más de los %3 MB que puede ocupar una imagen</translation>
    </message>
    <message>
        <source>it is only 1 pixel high, so it has no tiles of the second and third colours</source>
        <translation>solo mide un píxel de alto, así que no tiene fichas del segundo ni del tercer color</translation>
    </message>
    <message numerus="yes">
        <source>it is only %n pixels high, so it has no tiles of the second and third colours</source>
        <extracomment>%n is the picture&apos;s height in pixels, 2 to 40.</extracomment>
        <translation>
            <numerusform>solo mide %n píxel de alto, así que no tiene fichas del segundo ni del tercer color</numerusform>
            <numerusform>solo mide %n píxeles de alto, así que no tiene fichas del segundo ni del tercer color</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>it is only %n pixels high, so it has no tiles of the third colour</source>
        <extracomment>%n is the picture&apos;s height in pixels, 41 to 80.</extracomment>
        <translation>
            <numerusform>solo mide %n píxel de alto, así que no tiene fichas del tercer color</numerusform>
            <numerusform>solo mide %n píxeles de alto, así que no tiene fichas del tercer color</numerusform>
        </translation>
    </message>
</context>
</TS>
