<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BusyWindow</name>
    <message>
        <source>Solving puzzle</source>
        <translation>Rätsel wird gelöst</translation>
    </message>
    <message>
        <source>Trying to solve puzzle</source>
        <translation>Lösungsversuch läuft</translation>
    </message>
    <message>
        <source>Zentha Sudoku 2.0</source>
        <translation>Zentha Sudoku 2.0</translation>
    </message>
    <message>
        <source>Checking level</source>
        <translation>Stufe wird geprüft</translation>
    </message>
    <message>
        <source>Create new puzzle</source>
        <translation>Neues Rätsel erstellen</translation>
    </message>
    <message>
        <source>Creating new puzzle</source>
        <translation>Neues Rätsel wird erstellt</translation>
    </message>
    <message>
        <source>One moment please</source>
        <translation>Einen Moment bitte</translation>
    </message>
    <message>
        <source>Collecting puzzles</source>
        <translation>Rätsel werden zusammengestellt</translation>
    </message>
    <message>
        <source>Print puzzles</source>
        <translation>Rätsel drucken</translation>
    </message>
    <message>
        <source>Printing puzzles</source>
        <translation>Rätsel werden gedruckt</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Zentha Sudoku Puzzle(.sud)</source>
        <translation>Zentha-Sudoku-Rätsel (.sud)</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Level : </source>
        <translation>Stufe: </translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Mild</source>
        <translation>Mild</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation>Schwierig</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Harder</source>
        <translation>Sehr schwer</translation>
    </message>
    <message>
        <source>Hardest</source>
        <translation>Extrem schwer</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>There is no Puzzle to print</source>
        <translation>Es gibt kein Rätsel zum Drucken.</translation>
    </message>
    <message>
        <source>Which levels do i need to print</source>
        <translation>Bitte kreuzen Sie mindestens eine Stufe an.</translation>
    </message>
    <message>
        <source>Zentha Sudoku</source>
        <translation>Zentha Sudoku</translation>
    </message>
    <message>
        <source>Zentha Sudoku 2.0</source>
        <translation>Zentha Sudoku 2.0</translation>
    </message>
    <message>
        <source>File Not Found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Section Not Found.</source>
        <translation>Abschnitt nicht gefunden.</translation>
    </message>
    <message>
        <source>Create book</source>
        <translation>Rätselbuch füllen</translation>
    </message>
    <message>
        <source>This puzzle has no solution<byte value="xd"/>
It was not saved</source>
        <translation>Dieses Rätsel hat keine Lösung.<byte value="xd"/>
Es wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution<byte value="xd"/>
It was not saved</source>
        <translation>Dieses Rätsel hat mehr als eine Lösung.<byte value="xd"/>
Es wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Sorry.Unable to provide any hints.The puzzle has no solution</source>
        <translation>Leider ist kein Tipp möglich. Das Rätsel hat keine Lösung.</translation>
    </message>
    <message>
        <source>Sorry.Unable to provide any hints.The puzzle has more than one solution</source>
        <translation>Leider ist kein Tipp möglich. Das Rätsel hat mehr als eine Lösung.</translation>
    </message>
    <message>
        <source>Illigal puzzle file</source>
        <translation>Ungültige Rätseldatei</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>Nichts anzuzeigen</translation>
    </message>
    <message>
        <source>Puzzle solved succesfully.</source>
        <translation>Rätsel gelöst!</translation>
    </message>
    <message>
        <source>Right click not activated</source>
        <translation>Der Rechtsklick ist nicht eingeschaltet. Sie können ihn unter „Optionen“ einschalten.</translation>
    </message>
    <message>
        <source>You must have made an error someware<byte value="xd"/>
There are no possebilities here</source>
        <translation>Irgendwo im Spielfeld steckt ein Fehler.<byte value="xd"/>
Hier ist keine Ziffer möglich.</translation>
    </message>
    <message>
        <source>Could not solve this puzzle<byte value="xd"/>
This one is extremely difficult, is impossible or has multiple solutions</source>
        <translation>Das Rätsel konnte nicht gelöst werden.<byte value="xd"/>
Es ist extrem schwer, unlösbar oder hat mehrere Lösungen.</translation>
    </message>
    <message>
        <source>Could not solve this puzzle<byte value="xd"/>
Push &apos;reset grid&apos; and try it again with option &apos;use geussing&apos;</source>
        <translation>Das Rätsel konnte nicht gelöst werden.<byte value="xd"/>
Kreuzen Sie zuerst unter „Optionen“ das Feld „Beim Lösen raten“ an, klicken Sie dann auf „Zurücksetzen“ und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>There is nothing to be saved</source>
        <translation>Es gibt nichts zu speichern.</translation>
    </message>
    <message>
        <source>Sorry.Unable to provide any hints.Possible reasons:1.The sudoku grid is empty or 2.The sudoku grid is full</source>
        <translation>Leider ist kein Tipp möglich: Das Spielfeld ist leer oder voll.</translation>
    </message>
    <message>
        <source>This option will fill the book until 15 puzzles of every level is reached<byte value="xd"/>
it will do that for the active GRIDSIZE<byte value="xd"/>
WARNING. This can take a long time (especially by 4x4)<byte value="xd"/>
Do you like to continue</source>
        <translation>Diese Option füllt das Rätselbuch, bis es 15 Rätsel jeder Stufe enthält,<byte value="xd"/>
und zwar für die aktuelle Spielfeldgröße.<byte value="xd"/>
ACHTUNG: Das kann lange dauern (vor allem bei 16×16-Rätseln).<byte value="xd"/>
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>There are no puzzles for this level</source>
        <translation>Für diese Stufe gibt es keine Rätsel.</translation>
    </message>
    <message>
        <source>This puzzle is already in the book</source>
        <translation>Dieses Rätsel ist bereits im Rätselbuch.</translation>
    </message>
    <message>
        <source>There is no folder for the user&apos;s data (neither XDG_DATA_HOME nor HOME is set, and the user has no home folder), so there is no puzzle book.</source>
        <translation>Es gibt keinen Ordner für Ihre Daten (weder XDG_DATA_HOME noch HOME ist gesetzt, und Ihr Benutzerkonto hat keinen persönlichen Ordner), daher gibt es kein Rätselbuch.</translation>
    </message>
    <message>
        <source>Helpfile is not availlible</source>
        <translation>Die Hilfedatei ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>File already exists<byte value="xd"/><byte value="xd"/>Overwrite</source>
        <translation>Die Datei ist bereits vorhanden.<byte value="xd"/><byte value="xd"/>Überschreiben?</translation>
    </message>
    <message>
        <source>the digit %1 is not possible here.<byte value="xd"/>
It must already have been used in this row,column or 3x3 block</source>
        <translation>Die Ziffer %1 ist hier nicht möglich.<byte value="xd"/>
Sie steht schon in dieser Zeile, dieser Spalte oder diesem Block.</translation>
    </message>
    <message>
        <source>The [%1] %2 is not part of the solution.<byte value="xd"/>
Remove it ?</source>
        <translation>Die %2 in [%1] gehört nicht zur Lösung.<byte value="xd"/>
Entfernen?</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
Put number in place ?</source>
        <translation>%1<byte value="xd"/>
Ziffer eintragen?</translation>
    </message>
    <message>
        <source>No puzzle of level %1 could be created after %2 attempts. Please try again, or choose another level.</source>
        <translation>Nach %2 Versuchen ließ sich kein Rätsel der Stufe „%1“ erstellen. Bitte versuchen Sie es noch einmal oder wählen Sie eine andere Stufe.</translation>
    </message>
    <message>
        <source>Puzzle saved as %1</source>
        <translation>Rätsel in der Stufe „%1“ ins Rätselbuch aufgenommen.</translation>
    </message>
    <message>
        <source>Puzzle belongs to the %1 level of sudokus</source>
        <translation>Das Rätsel gehört zur Stufe „%1“.</translation>
    </message>
    <message>
        <source>%1 not found.</source>
        <translation>%1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 could not be written (%2). It was left as it was.</source>
        <translation>%1 konnte nicht geschrieben werden (%2). Die Datei blieb unverändert.</translation>
    </message>
    <message>
        <source>The puzzle &quot;%1&quot; of section [%2] in %3 is damaged; it was not used.</source>
        <translation>Das Rätsel „%1“ im Abschnitt [%2] von %3 ist beschädigt und wurde nicht verwendet.</translation>
    </message>
    <message>
        <source>%1 could not be written (%2).</source>
        <translation>%1 konnte nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>%1 was not used (%2). It was left as it was.</source>
        <translation>%1 wurde nicht verwendet (%2). Die Datei blieb unverändert.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created (%2).</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden (%2).</translation>
    </message>
    <message>
        <source>Section, %1, Not Found. ~(%2)<byte value="xd"/>
Verify spelling and capitilization is correct.  Case-sensative.</source>
        <translation>Abschnitt %1 nicht gefunden. ~(%2)<byte value="xd"/>
Bitte prüfen Sie die Schreibweise, auch Groß- und Kleinbuchstaben.</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>kein Dateiname</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>die Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>the file is not locked</source>
        <translation>die Datei ist nicht gesperrt</translation>
    </message>
    <message>
        <source>a name or value that does not fit on one line</source>
        <translation>ein Name oder Wert passt nicht in eine Textzeile</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>it is a link that leads back to itself</source>
        <translation>es ist eine Verknüpfung, die auf sich selbst verweist</translation>
    </message>
    <message>
        <source>it is a link to a file, which does not exist</source>
        <translation>es ist eine Verknüpfung auf eine Datei, die es nicht gibt</translation>
    </message>
    <message>
        <source>it is a link to %1, which does not exist</source>
        <translation>es ist eine Verknüpfung auf das nicht vorhandene Ziel %1</translation>
    </message>
    <message>
        <source>its lock file %1 is a folder</source>
        <translation>die zugehörige Sperrdatei %1 ist ein Ordner</translation>
    </message>
    <message>
        <source>its lock file %1 is a link</source>
        <translation>die zugehörige Sperrdatei %1 ist eine Verknüpfung</translation>
    </message>
    <message>
        <source>its lock file %1 could not be opened: %2</source>
        <translation>die zugehörige Sperrdatei %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>its lock file %1 is not a regular file</source>
        <translation>die zugehörige Sperrdatei %1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>its lock file %1 could not be locked: %2</source>
        <translation>die zugehörige Sperrdatei %1 konnte nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>another program kept its lock file %1 locked for %2 seconds</source>
        <translation>ein anderes Programm hielt die zugehörige Sperrdatei %1 %2 Sekunden lang gesperrt</translation>
    </message>
    <message>
        <source>another program kept its lock file %1 locked for %2 milliseconds</source>
        <translation>ein anderes Programm hielt die zugehörige Sperrdatei %1 %2 Millisekunden lang gesperrt</translation>
    </message>
    <message>
        <source>Puzzle %1 has no solution; no solution is printed for it.</source>
        <translation>Rätsel %1 hat keine Lösung. Es wird ohne Lösung gedruckt.</translation>
    </message>
    <message>
        <source>Puzzles %1 have no solution; no solutions are printed for them.</source>
        <translation>Die Rätsel %1 haben keine Lösung. Sie werden ohne Lösung gedruckt.</translation>
    </message>
    <message>
        <source>Puzzle %1 has more than one solution; no solution is printed for it.</source>
        <translation>Rätsel %1 hat mehr als eine Lösung. Es wird ohne Lösung gedruckt.</translation>
    </message>
    <message>
        <source>Puzzles %1 have more than one solution; no solutions are printed for them.</source>
        <translation>Die Rätsel %1 haben mehr als eine Lösung. Sie werden ohne Lösung gedruckt.</translation>
    </message>
    <message>
        <source>Puzzle solved succesfully.<byte value="xd"/>
Time: %1<byte value="xd"/>
Hints used: %2</source>
        <translation>Rätsel gelöst!<byte value="xd"/>
Zeit: %1<byte value="xd"/>
Benutzte Tipps: %2</translation>
    </message>
    <message>
        <source>Puzzle solved succesfully.<byte value="xd"/>
Time: %1<byte value="xd"/>
Hints used: %2<byte value="xd"/>
<byte value="xd"/>
A new puzzle of the level &quot;%3&quot;?</source>
        <translation>Rätsel gelöst!<byte value="xd"/>
Zeit: %1<byte value="xd"/>
Benutzte Tipps: %2<byte value="xd"/>
<byte value="xd"/>
Ein neues Rätsel der Stufe „%3“?</translation>
    </message>
    <message>
        <source>The next step is in the lit cells.<byte value="xd"/>
It uses %1.</source>
        <translation>Der nächste Schritt liegt in den markierten Zellen.<byte value="xd"/>
Er verwendet die Technik „%1“.</translation>
    </message>
    <message>
        <source>placing givens and single digits</source>
        <translation>Vorgaben setzen</translation>
    </message>
    <message>
        <source>hidden singles</source>
        <translation>Einziger Platz</translation>
    </message>
    <message>
        <source>claiming</source>
        <translation>Zeile oder Spalte im Block</translation>
    </message>
    <message>
        <source>pointing</source>
        <translation>Block in Zeile oder Spalte</translation>
    </message>
    <message>
        <source>hidden subsets</source>
        <translation>Versteckte Gruppen</translation>
    </message>
    <message>
        <source>squares</source>
        <translation>Rechtecke</translation>
    </message>
    <message>
        <source>naked pairs</source>
        <translation>Paare</translation>
    </message>
    <message>
        <source>placement attempts</source>
        <translation>Ausprobieren</translation>
    </message>
    <message>
        <source>guessing</source>
        <translation>Raten</translation>
    </message>
    <message>
        <source>%1: %2 is already in this row, at %3</source>
        <translation>%1: Die %2 steht schon in dieser Zeile, in %3</translation>
    </message>
    <message>
        <source>%1: %2 is already in this column, at %3</source>
        <translation>%1: Die %2 steht schon in dieser Spalte, in %3</translation>
    </message>
    <message>
        <source>%1: %2 is already in this block, at %3</source>
        <translation>%1: Die %2 steht schon in diesem Block, in %3</translation>
    </message>
    <message>
        <source>This puzzle could not be checked for one solution in time<byte value="xd"/>
It was not saved</source>
        <translation>Ob dieses Rätsel genau eine Lösung hat, ließ sich nicht rechtzeitig prüfen.<byte value="xd"/>
Es wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Sorry.Unable to provide any hints.The puzzle could not be checked for one solution in time</source>
        <translation>Leider ist kein Tipp möglich. Ob das Rätsel genau eine Lösung hat, ließ sich nicht rechtzeitig prüfen.</translation>
    </message>
    <message>
        <source>%1 was restored from %2, the copy of it that an interrupted write had left.</source>
        <translation>%1 wurde aus %2 wiederhergestellt, der Kopie, die ein unterbrochenes Schreiben hinterlassen hatte.</translation>
    </message>
    <message>
        <source>%1 could not be restored from %2, the copy of it that an interrupted write had left (%3).</source>
        <translation>%1 konnte nicht aus %2 wiederhergestellt werden, der Kopie, die ein unterbrochenes Schreiben hinterlassen hatte (%3).</translation>
    </message>
    <message>
        <source>another program kept changing it while it was being written</source>
        <translation>ein anderes Programm hat sie immer wieder geändert, während sie geschrieben wurde</translation>
    </message>
    <message>
        <source>Helpfile is too big to be shown</source>
        <translation>Die Hilfedatei ist zu groß, um angezeigt zu werden.</translation>
    </message>
    <message>
        <source>The lit cells: %1</source>
        <translation>Die markierten Zellen: %1</translation>
    </message>
</context>
<context>
    <name>PdfOutput</name>
    <message>
        <source>Sudoku puzzles</source>
        <translation>Sudoku-Rätsel</translation>
    </message>
    <message>
        <source>the pages could not be made</source>
        <translation>die Seiten konnten nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>PrintDialogs</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save puzzles as PDF</source>
        <translation>Rätsel als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
<context>
    <name>PuzzleFiles</name>
    <message>
        <source>The file is read-only.</source>
        <translation>Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>The puzzle file %1 could not be opened (%2).</source>
        <translation>Die Rätseldatei %1 konnte nicht geöffnet werden (%2).</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>The puzzle could not be saved as %1<byte value="xd"/>
%2</source>
        <translation>Das Rätsel konnte nicht als %1 gespeichert werden.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>TestLevel</name>
    <message>
        <source>Nothing to show</source>
        <translation>Kein Rätsel im Spielfeld.</translation>
    </message>
</context>
<context>
    <name>zentha::print::PrintCommands</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>This Puzzle</source>
        <translation>Dieses Rätsel</translation>
    </message>
    <message>
        <source>Print more puzzles</source>
        <translation>Mehrere Rätsel drucken</translation>
    </message>
    <message>
        <source>The puzzles could not be saved as %1<byte value="xd"/>
%2</source>
        <translation>Die Rätsel konnten nicht als %1 gespeichert werden.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The puzzles could not be printed on %1</source>
        <translation>Die Rätsel konnten nicht auf %1 gedruckt werden.</translation>
    </message>
    <message>
        <source>level : </source>
        <translation>Stufe: </translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Seite </translation>
    </message>
    <message>
        <source>Puzzle </source>
        <translation>Rätsel </translation>
    </message>
    <message>
        <source>Solution </source>
        <translation>Lösung </translation>
    </message>
    <message>
        <source>The puzzle was saved as %1</source>
        <translation>Das Rätsel wurde als %1 gespeichert.</translation>
    </message>
    <message>
        <source>The puzzles were saved as %1</source>
        <translation>Die Rätsel wurden als %1 gespeichert.</translation>
    </message>
</context>
<context>
    <name>zentha::print::PrintWindow</name>
    <message>
        <source>Print puzzles</source>
        <translation>Rätsel drucken</translation>
    </message>
    <message>
        <source>Print puzzle level</source>
        <translation>Zu druckende Stufen</translation>
    </message>
    <message>
        <source>Print in random order</source>
        <translation>Zufällige Reihenfolge</translation>
    </message>
    <message>
        <source>Show level names</source>
        <translation>Stufe mitdrucken</translation>
    </message>
    <message>
        <source>Number of puzzles to print</source>
        <translation>Anzahl der Rätsel</translation>
    </message>
    <message>
        <source>Number of puzzles on page</source>
        <translation>Rätsel pro Seite</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Printer settings</source>
        <translation>Drucker…</translation>
    </message>
    <message>
        <source>Print solutions</source>
        <translation>Lösungen drucken</translation>
    </message>
    <message>
        <source>After the puzzles, pages of their solutions; every puzzle carries its number</source>
        <translation>Nach den Rätseln Seiten mit ihren Lösungen; jedes Rätsel trägt seine Nummer</translation>
    </message>
</context>
<context>
    <name>zentha::ui::GridView</name>
    <message>
        <source>row %1 missing digits</source>
        <translation>Zeile %1, fehlende Ziffern</translation>
    </message>
    <message>
        <source>column %1 missing digits</source>
        <translation>Spalte %1, fehlende Ziffern</translation>
    </message>
    <message>
        <source>missing from row %1: %2</source>
        <translation>In Zeile %1 fehlen: %2</translation>
    </message>
    <message>
        <source>missing from column %1: %2</source>
        <translation>In Spalte %1 fehlen: %2</translation>
    </message>
    <message>
        <source>given</source>
        <translation>Vorgabe</translation>
    </message>
    <message>
        <source>entered</source>
        <translation>eingetragen</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>row %1 misses %2; column %3 misses %4</source>
        <translation>in Zeile %1 fehlen %2; in Spalte %3 fehlen %4</translation>
    </message>
    <message>
        <source>%1, row %2, column %3, empty, notes %4</source>
        <translation>%1, Zeile %2, Spalte %3, leer, Notizen %4</translation>
    </message>
    <message>
        <source>%1, row %2, column %3, empty</source>
        <translation>%1, Zeile %2, Spalte %3, leer</translation>
    </message>
    <message>
        <source>%1, row %2, column %3, %4, %5</source>
        <translation>%1, Zeile %2, Spalte %3, %4, %5</translation>
    </message>
    <message>
        <source>Type a digit from 1 to 9 or A to G; Delete empties the cell; the arrow keys move</source>
        <translation>Tippen Sie eine Ziffer von 1 bis 9 oder A bis G; Entf leert die Zelle; die Pfeiltasten wechseln die Zelle</translation>
    </message>
    <message>
        <source>Type a digit from 1 to 9; Delete empties the cell; the arrow keys move</source>
        <translation>Tippen Sie eine Ziffer von 1 bis 9; Entf leert die Zelle; die Pfeiltasten wechseln die Zelle</translation>
    </message>
    <message>
        <source>Right click: the digits still possible here (switched on in the options)</source>
        <translation>Rechtsklick: die hier noch möglichen Ziffern (in den Optionen einzuschalten)</translation>
    </message>
    <message>
        <source>%1: notes mode, in which a typed digit or a right click puts a note on or off</source>
        <translation>%1: Notizmodus, in dem eine getippte Ziffer oder ein Rechtsklick eine Notiz setzt oder entfernt</translation>
    </message>
    <message>
        <source>%1 … %2, %3 … %4: a note without notes mode; %5: every note; %6: no notes</source>
        <translation>%1 … %2, %3 … %4: eine Notiz ohne Notizmodus; %5: alle Notizen; %6: keine Notizen</translation>
    </message>
    <message>
        <source>%1 … %2: a note without notes mode; %3: every note; %4: no notes</source>
        <translation>%1 … %2: eine Notiz ohne Notizmodus; %3: alle Notizen; %4: keine Notizen</translation>
    </message>
    <message>
        <source>%1: undo; %2, %3, %4: larger, smaller, as designed</source>
        <translation>%1: rückgängig machen; %2, %3, %4: größer, kleiner, Originalgröße</translation>
    </message>
</context>
<context>
    <name>zentha::ui::HelpWindow</name>
    <message>
        <source>Sudoku help</source>
        <translation>Sudoku-Hilfe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>zentha::ui::MainWindow</name>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation>Schwierig</translation>
    </message>
    <message>
        <source>Very Difficult</source>
        <translation>Sehr schwierig</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Devil</source>
        <translation>Teuflisch</translation>
    </message>
    <message>
        <source>Satan</source>
        <translation>Höllisch</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>Als Datei speichern</translation>
    </message>
    <message>
        <source>Save to book</source>
        <translation>Ins Rätselbuch aufnehmen</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Procedure</source>
        <translation>Lösungsweg</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Reset grid</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Test level</source>
        <translation>Stufe prüfen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Load Sudoku File</source>
        <translation>Rätseldatei laden</translation>
    </message>
    <message>
        <source>A new puzzle of a level from the book</source>
        <translation>Ein neues Rätsel einer Stufe aus dem Rätselbuch</translation>
    </message>
    <message>
        <source>Load a puzzle file (%1)</source>
        <translation>Eine Rätseldatei laden (%1)</translation>
    </message>
    <message>
        <source>Save the puzzle as a file (%1) or to the book</source>
        <translation>Das Rätsel als Datei speichern (%1) oder ins Rätselbuch aufnehmen</translation>
    </message>
    <message>
        <source>Solve the puzzle the way a person does</source>
        <translation>Das Rätsel lösen, wie ein Mensch es löst</translation>
    </message>
    <message>
        <source>Every step of the last solve</source>
        <translation>Jeder Schritt der letzten Lösung</translation>
    </message>
    <message>
        <source>Empty the grid</source>
        <translation>Das Spielfeld leeren</translation>
    </message>
    <message>
        <source>Bring back the puzzle&apos;s own digits</source>
        <translation>Die Vorgaben des Rätsels wiederherstellen</translation>
    </message>
    <message>
        <source>Grid size, guessing, the right-click list and the book</source>
        <translation>Spielfeldgröße, Raten, die Liste per Rechtsklick und das Rätselbuch</translation>
    </message>
    <message>
        <source>The level of the puzzle in the grid</source>
        <translation>Die Stufe des Rätsels im Spielfeld</translation>
    </message>
    <message>
        <source>Print this puzzle (%1) or more puzzles from the book</source>
        <translation>Dieses Rätsel drucken (%1) oder mehrere Rätsel aus dem Rätselbuch</translation>
    </message>
    <message>
        <source>Method %1: %2</source>
        <translation>Technik %1: %2</translation>
    </message>
    <message>
        <source>End of the solve</source>
        <translation>Ende der Lösung</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <translation>%1, Schwierigkeitswert %2</translation>
    </message>
    <message>
        <source>The next step, after a check of your digits (%1); %2 only shows where it is</source>
        <translation>Der nächste Schritt, nach einer Prüfung Ihrer Ziffern (%1); %2 zeigt nur, wo er liegt</translation>
    </message>
</context>
<context>
    <name>zentha::ui::OptionsWindow</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Spielfeldgröße</translation>
    </message>
    <message>
        <source>3 x 3</source>
        <translation>9×9</translation>
    </message>
    <message>
        <source>4 x 4</source>
        <translation>16×16</translation>
    </message>
    <message>
        <source>Use guessing while solving</source>
        <translation>Beim Lösen raten</translation>
    </message>
    <message>
        <source>Auto create new puzzles if needed</source>
        <translation>Bei Bedarf neue Rätsel erstellen</translation>
    </message>
    <message>
        <source>Use right click to show possibilities</source>
        <translation>Mögliche Ziffern per Rechtsklick zeigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fill book</source>
        <translation>Buch füllen</translation>
    </message>
</context>
<context>
    <name>zentha::ui::ProcedureWindow</name>
    <message>
        <source>Solving procedure..</source>
        <translation>Lösungsweg</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
