<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BusyWindow</name>
    <message>
        <source>Solving puzzle</source>
        <translation>Résolution du sudoku</translation>
    </message>
    <message>
        <source>Trying to solve puzzle</source>
        <translation>Tentative de résolution du sudoku</translation>
    </message>
    <message>
        <source>Zentha Sudoku 2.0</source>
        <translation>Zentha Sudoku 2.0</translation>
    </message>
    <message>
        <source>Checking level</source>
        <translation>Évaluation du niveau</translation>
    </message>
    <message>
        <source>Create new puzzle</source>
        <translation>Créer un nouveau sudoku</translation>
    </message>
    <message>
        <source>Creating new puzzle</source>
        <translation>Création d’un nouveau sudoku</translation>
    </message>
    <message>
        <source>One moment please</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>Collecting puzzles</source>
        <translation>Collecte des sudokus</translation>
    </message>
    <message>
        <source>Print puzzles</source>
        <translation>Imprimer des sudokus</translation>
    </message>
    <message>
        <source>Printing puzzles</source>
        <translation>Impression des sudokus</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Zentha Sudoku Puzzle(.sud)</source>
        <translation>Sudoku Zentha (.sud)</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Level : </source>
        <translation>Niveau&#xa0;: </translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Mild</source>
        <translation>Abordable</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Corsé</translation>
    </message>
    <message>
        <source>Harder</source>
        <translation>Très corsé</translation>
    </message>
    <message>
        <source>Hardest</source>
        <translation>Extrême</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>There is no Puzzle to print</source>
        <translation>Il n’y a aucun sudoku à imprimer.</translation>
    </message>
    <message>
        <source>Which levels do i need to print</source>
        <translation>Cochez au moins un niveau.</translation>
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
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Section Not Found.</source>
        <translation>Section introuvable.</translation>
    </message>
    <message>
        <source>Create book</source>
        <translation>Alimenter le recueil</translation>
    </message>
    <message>
        <source>This puzzle has no solution<byte value="xd"/>
It was not saved</source>
        <translation>Ce sudoku n’a pas de solution.<byte value="xd"/>
Il n’a pas été enregistré.</translation>
    </message>
    <message>
        <source>This puzzle has more than one solution<byte value="xd"/>
It was not saved</source>
        <translation>Ce sudoku a plus d’une solution.<byte value="xd"/>
Il n’a pas été enregistré.</translation>
    </message>
    <message>
        <source>Sorry.Unable to provide any hints.The puzzle has no solution</source>
        <translation>Désolé, impossible de donner un indice. Ce sudoku n’a pas de solution.</translation>
    </message>
    <message>
        <source>Sorry.Unable to provide any hints.The puzzle has more than one solution</source>
        <translation>Désolé, impossible de donner un indice. Ce sudoku a plus d’une solution.</translation>
    </message>
    <message>
        <source>Illigal puzzle file</source>
        <translation>Fichier de sudoku non valide</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>Rien à afficher</translation>
    </message>
    <message>
        <source>Puzzle solved succesfully.</source>
        <translation>Sudoku résolu&#xa0;!</translation>
    </message>
    <message>
        <source>Right click not activated</source>
        <translation>Le clic droit n’est pas activé. Vous pouvez l’activer dans «&#xa0;Options&#xa0;».</translation>
    </message>
    <message>
        <source>You must have made an error someware<byte value="xd"/>
There are no possebilities here</source>
        <translation>Il y a une erreur quelque part dans la grille.<byte value="xd"/>
Aucun chiffre n’est possible ici.</translation>
    </message>
    <message>
        <source>Could not solve this puzzle<byte value="xd"/>
This one is extremely difficult, is impossible or has multiple solutions</source>
        <translation>Impossible de résoudre ce sudoku.<byte value="xd"/>
Il est extrêmement difficile, n’a pas de solution ou en a plusieurs.</translation>
    </message>
    <message>
        <source>Could not solve this puzzle<byte value="xd"/>
Push &apos;reset grid&apos; and try it again with option &apos;use geussing&apos;</source>
        <translation>Impossible de résoudre ce sudoku.<byte value="xd"/>
Cliquez sur «&#xa0;Réinitialiser&#xa0;», activez l’option «&#xa0;Deviner pendant la résolution&#xa0;» (Options) et réessayez.</translation>
    </message>
    <message>
        <source>There is nothing to be saved</source>
        <translation>Il n’y a rien à enregistrer.</translation>
    </message>
    <message>
        <source>Sorry.Unable to provide any hints.Possible reasons:1.The sudoku grid is empty or 2.The sudoku grid is full</source>
        <translation>Désolé, impossible de donner un indice&#xa0;: la grille est vide ou pleine.</translation>
    </message>
    <message>
        <source>This option will fill the book until 15 puzzles of every level is reached<byte value="xd"/>
it will do that for the active GRIDSIZE<byte value="xd"/>
WARNING. This can take a long time (especially by 4x4)<byte value="xd"/>
Do you like to continue</source>
        <translation>Cette option complète le recueil jusqu’à 15 sudokus par niveau,<byte value="xd"/>
pour la taille de grille actuelle.<byte value="xd"/>
ATTENTION&#xa0;: cela peut prendre longtemps (surtout pour les sudokus 16×16).<byte value="xd"/>
Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>There are no puzzles for this level</source>
        <translation>Il n’y a aucun sudoku pour ce niveau.</translation>
    </message>
    <message>
        <source>This puzzle is already in the book</source>
        <translation>Ce sudoku est déjà dans le recueil.</translation>
    </message>
    <message>
        <source>There is no folder for the user&apos;s data (neither XDG_DATA_HOME nor HOME is set, and the user has no home folder), so there is no puzzle book.</source>
        <translation>Il n’y a aucun dossier pour vos données (ni XDG_DATA_HOME ni HOME n’est défini, et votre compte n’a pas de dossier personnel)&#xa0;: il n’y a donc pas de recueil.</translation>
    </message>
    <message>
        <source>Helpfile is not availlible</source>
        <translation>Le fichier d’aide n’est pas disponible.</translation>
    </message>
    <message>
        <source>File already exists<byte value="xd"/><byte value="xd"/>Overwrite</source>
        <translation>Le fichier existe déjà.<byte value="xd"/><byte value="xd"/>Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>the digit %1 is not possible here.<byte value="xd"/>
It must already have been used in this row,column or 3x3 block</source>
        <translation>Le chiffre %1 n’est pas possible ici.<byte value="xd"/>
Il figure déjà dans cette ligne, cette colonne ou ce bloc.</translation>
    </message>
    <message>
        <source>The [%1] %2 is not part of the solution.<byte value="xd"/>
Remove it ?</source>
        <translation>Le %2 en [%1] ne fait pas partie de la solution.<byte value="xd"/>
Le retirer&#xa0;?</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
Put number in place ?</source>
        <translation>%1<byte value="xd"/>
Placer ce chiffre&#xa0;?</translation>
    </message>
    <message>
        <source>No puzzle of level %1 could be created after %2 attempts. Please try again, or choose another level.</source>
        <translation>Aucun sudoku de niveau «&#xa0;%1&#xa0;» n’a pu être créé après %2&#xa0;tentatives. Réessayez ou choisissez un autre niveau.</translation>
    </message>
    <message>
        <source>Puzzle saved as %1</source>
        <translation>Sudoku ajouté au recueil (niveau «&#xa0;%1&#xa0;»).</translation>
    </message>
    <message>
        <source>Puzzle belongs to the %1 level of sudokus</source>
        <translation>Ce sudoku est de niveau «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>%1 not found.</source>
        <translation>%1 est introuvable.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>%1 could not be written (%2). It was left as it was.</source>
        <translation>%1 n’a pas pu être écrit (%2). Le fichier est resté tel quel.</translation>
    </message>
    <message>
        <source>The puzzle &quot;%1&quot; of section [%2] in %3 is damaged; it was not used.</source>
        <translation>Le sudoku «&#xa0;%1&#xa0;» de la section [%2] de %3 est endommagé&#xa0;; il n’a pas été utilisé.</translation>
    </message>
    <message>
        <source>%1 could not be written (%2).</source>
        <translation>%1 n’a pas pu être écrit (%2).</translation>
    </message>
    <message>
        <source>%1 was not used (%2). It was left as it was.</source>
        <translation>%1 n’a pas été utilisé (%2). Le fichier est resté tel quel.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created (%2).</source>
        <translation>Le dossier %1 n’a pas pu être créé (%2).</translation>
    </message>
    <message>
        <source>Section, %1, Not Found. ~(%2)<byte value="xd"/>
Verify spelling and capitilization is correct.  Case-sensative.</source>
        <translation>Section %1 introuvable. ~(%2)<byte value="xd"/>
Vérifiez l’orthographe, majuscules et minuscules comprises.</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>aucun nom de fichier</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>ce n’est pas un fichier</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>le fichier n’a pas pu être lu</translation>
    </message>
    <message>
        <source>the file is not locked</source>
        <translation>le fichier n’est pas verrouillé</translation>
    </message>
    <message>
        <source>a name or value that does not fit on one line</source>
        <translation>un nom ou une valeur ne tient pas sur une ligne de texte</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>it is a link that leads back to itself</source>
        <translation>c’est un lien qui renvoie à lui-même</translation>
    </message>
    <message>
        <source>it is a link to a file, which does not exist</source>
        <translation>c’est un lien vers un fichier qui n’existe pas</translation>
    </message>
    <message>
        <source>it is a link to %1, which does not exist</source>
        <translation>c’est un lien vers %1, qui n’existe pas</translation>
    </message>
    <message>
        <source>its lock file %1 is a folder</source>
        <translation>son fichier de verrouillage %1 est un dossier</translation>
    </message>
    <message>
        <source>its lock file %1 is a link</source>
        <translation>son fichier de verrouillage %1 est un lien</translation>
    </message>
    <message>
        <source>its lock file %1 could not be opened: %2</source>
        <translation>son fichier de verrouillage %1 n’a pas pu être ouvert&#xa0;: %2</translation>
    </message>
    <message>
        <source>its lock file %1 is not a regular file</source>
        <translation>son fichier de verrouillage %1 n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>its lock file %1 could not be locked: %2</source>
        <translation>son fichier de verrouillage %1 n’a pas pu être verrouillé&#xa0;: %2</translation>
    </message>
    <message>
        <source>another program kept its lock file %1 locked for %2 seconds</source>
        <translation>un autre programme a bloqué le fichier de verrouillage %1 pendant %2&#xa0;secondes</translation>
    </message>
    <message>
        <source>another program kept its lock file %1 locked for %2 milliseconds</source>
        <translation>un autre programme a bloqué le fichier de verrouillage %1 pendant %2&#xa0;millisecondes</translation>
    </message>
    <message>
        <source>Puzzle %1 has no solution; no solution is printed for it.</source>
        <translation>Le sudoku %1 n’a pas de solution&#xa0;; il est imprimé sans solution.</translation>
    </message>
    <message>
        <source>Puzzles %1 have no solution; no solutions are printed for them.</source>
        <translation>Les sudokus %1 n’ont pas de solution&#xa0;; ils sont imprimés sans solution.</translation>
    </message>
    <message>
        <source>Puzzle %1 has more than one solution; no solution is printed for it.</source>
        <translation>Le sudoku %1 a plus d’une solution&#xa0;; il est imprimé sans solution.</translation>
    </message>
    <message>
        <source>Puzzles %1 have more than one solution; no solutions are printed for them.</source>
        <translation>Les sudokus %1 ont plus d’une solution&#xa0;; ils sont imprimés sans solution.</translation>
    </message>
    <message>
        <source>Puzzle solved succesfully.<byte value="xd"/>
Time: %1<byte value="xd"/>
Hints used: %2</source>
        <translation>Sudoku résolu&#xa0;!<byte value="xd"/>
Temps&#xa0;: %1<byte value="xd"/>
Indices utilisés&#xa0;: %2</translation>
    </message>
    <message>
        <source>Puzzle solved succesfully.<byte value="xd"/>
Time: %1<byte value="xd"/>
Hints used: %2<byte value="xd"/>
<byte value="xd"/>
A new puzzle of the level &quot;%3&quot;?</source>
        <translation>Sudoku résolu&#xa0;!<byte value="xd"/>
Temps&#xa0;: %1<byte value="xd"/>
Indices utilisés&#xa0;: %2<byte value="xd"/>
<byte value="xd"/>
Un nouveau sudoku de niveau «&#xa0;%3&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>The next step is in the lit cells.<byte value="xd"/>
It uses %1.</source>
        <translation>La prochaine étape se trouve dans les cases en couleur.<byte value="xd"/>
Elle utilise la technique «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>placing givens and single digits</source>
        <translation>chiffres de départ</translation>
    </message>
    <message>
        <source>hidden singles</source>
        <translation>place unique</translation>
    </message>
    <message>
        <source>claiming</source>
        <translation>ligne ou colonne dans un bloc</translation>
    </message>
    <message>
        <source>pointing</source>
        <translation>bloc dans une ligne ou une colonne</translation>
    </message>
    <message>
        <source>hidden subsets</source>
        <translation>groupes cachés</translation>
    </message>
    <message>
        <source>squares</source>
        <translation>rectangles</translation>
    </message>
    <message>
        <source>naked pairs</source>
        <translation>paires</translation>
    </message>
    <message>
        <source>placement attempts</source>
        <translation>essais</translation>
    </message>
    <message>
        <source>guessing</source>
        <translation>Deviner</translation>
    </message>
    <message>
        <source>%1: %2 is already in this row, at %3</source>
        <translation>%1&#xa0;: le %2 figure déjà dans cette ligne, en %3</translation>
    </message>
    <message>
        <source>%1: %2 is already in this column, at %3</source>
        <translation>%1&#xa0;: le %2 figure déjà dans cette colonne, en %3</translation>
    </message>
    <message>
        <source>%1: %2 is already in this block, at %3</source>
        <translation>%1&#xa0;: le %2 figure déjà dans ce bloc, en %3</translation>
    </message>
    <message>
        <source>This puzzle could not be checked for one solution in time<byte value="xd"/>
It was not saved</source>
        <translation>Impossible de vérifier à temps que ce sudoku n’a qu’une solution.<byte value="xd"/>
Il n’a pas été enregistré.</translation>
    </message>
    <message>
        <source>Sorry.Unable to provide any hints.The puzzle could not be checked for one solution in time</source>
        <translation>Désolé, aucun indice n’est possible. Impossible de vérifier à temps que ce sudoku n’a qu’une solution.</translation>
    </message>
    <message>
        <source>%1 was restored from %2, the copy of it that an interrupted write had left.</source>
        <translation>%1 a été restauré à partir de %2, la copie qu’une écriture interrompue avait laissée.</translation>
    </message>
    <message>
        <source>%1 could not be restored from %2, the copy of it that an interrupted write had left (%3).</source>
        <translation>%1 n’a pas pu être restauré à partir de %2, la copie qu’une écriture interrompue avait laissée (%3).</translation>
    </message>
    <message>
        <source>another program kept changing it while it was being written</source>
        <translation>un autre programme n’a cessé de le modifier pendant son écriture</translation>
    </message>
    <message>
        <source>Helpfile is too big to be shown</source>
        <translation>Le fichier d’aide est trop volumineux pour être affiché.</translation>
    </message>
    <message>
        <source>The lit cells: %1</source>
        <translation>Les cases en couleur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>PdfOutput</name>
    <message>
        <source>Sudoku puzzles</source>
        <translation>Sudokus</translation>
    </message>
    <message>
        <source>the pages could not be made</source>
        <translation>les pages n’ont pas pu être créées</translation>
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
        <translation>Enregistrer les sudokus en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>PuzzleFiles</name>
    <message>
        <source>The file is read-only.</source>
        <translation>Le fichier est en lecture seule.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>The puzzle file %1 could not be opened (%2).</source>
        <translation>Impossible d’ouvrir le fichier de sudoku %1 (%2).</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>The puzzle could not be saved as %1<byte value="xd"/>
%2</source>
        <translation>Impossible d’enregistrer le sudoku sous %1.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>TestLevel</name>
    <message>
        <source>Nothing to show</source>
        <translation>La grille ne contient aucun sudoku.</translation>
    </message>
</context>
<context>
    <name>zentha::print::PrintCommands</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>This Puzzle</source>
        <translation>Ce sudoku</translation>
    </message>
    <message>
        <source>Print more puzzles</source>
        <translation>Imprimer plusieurs sudokus</translation>
    </message>
    <message>
        <source>The puzzles could not be saved as %1<byte value="xd"/>
%2</source>
        <translation>Impossible d’enregistrer les sudokus sous %1.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The puzzles could not be printed on %1</source>
        <translation>Impossible d’imprimer les sudokus sur %1.</translation>
    </message>
    <message>
        <source>level : </source>
        <translation>Niveau&#xa0;: </translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Page </translation>
    </message>
    <message>
        <source>Puzzle </source>
        <translation>Sudoku </translation>
    </message>
    <message>
        <source>Solution </source>
        <translation>Solution </translation>
    </message>
    <message>
        <source>The puzzle was saved as %1</source>
        <translation>Le sudoku a été enregistré sous %1.</translation>
    </message>
    <message>
        <source>The puzzles were saved as %1</source>
        <translation>Les sudokus ont été enregistrés sous %1.</translation>
    </message>
</context>
<context>
    <name>zentha::print::PrintWindow</name>
    <message>
        <source>Print puzzles</source>
        <translation>Imprimer des sudokus</translation>
    </message>
    <message>
        <source>Print puzzle level</source>
        <translation>Niveaux à imprimer</translation>
    </message>
    <message>
        <source>Print in random order</source>
        <translation>Ordre aléatoire</translation>
    </message>
    <message>
        <source>Show level names</source>
        <translation>Afficher le niveau</translation>
    </message>
    <message>
        <source>Number of puzzles to print</source>
        <translation>Nombre de sudokus</translation>
    </message>
    <message>
        <source>Number of puzzles on page</source>
        <translation>Sudokus par page</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Printer settings</source>
        <translation>Imprimante…</translation>
    </message>
    <message>
        <source>Print solutions</source>
        <translation>Imprimer les solutions</translation>
    </message>
    <message>
        <source>After the puzzles, pages of their solutions; every puzzle carries its number</source>
        <translation>Après les sudokus, des pages avec leurs solutions&#xa0;; chaque sudoku porte son numéro</translation>
    </message>
</context>
<context>
    <name>zentha::ui::GridView</name>
    <message>
        <source>row %1 missing digits</source>
        <translation>ligne %1, chiffres manquants</translation>
    </message>
    <message>
        <source>column %1 missing digits</source>
        <translation>colonne %1, chiffres manquants</translation>
    </message>
    <message>
        <source>missing from row %1: %2</source>
        <translation>manquants dans la ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>missing from column %1: %2</source>
        <translation>manquants dans la colonne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>given</source>
        <translation>chiffre de départ</translation>
    </message>
    <message>
        <source>entered</source>
        <translation>saisi</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>row %1 misses %2; column %3 misses %4</source>
        <translation>il manque %2 à la ligne %1&#xa0;; il manque %4 à la colonne %3</translation>
    </message>
    <message>
        <source>%1, row %2, column %3, empty, notes %4</source>
        <translation>%1, ligne %2, colonne %3, vide, notes %4</translation>
    </message>
    <message>
        <source>%1, row %2, column %3, empty</source>
        <translation>%1, ligne %2, colonne %3, vide</translation>
    </message>
    <message>
        <source>%1, row %2, column %3, %4, %5</source>
        <translation>%1, ligne %2, colonne %3, %4, %5</translation>
    </message>
    <message>
        <source>Type a digit from 1 to 9 or A to G; Delete empties the cell; the arrow keys move</source>
        <translation>Tapez un chiffre de 1 à 9 ou de A à G&#xa0;; Suppr vide la case&#xa0;; les touches fléchées changent de case</translation>
    </message>
    <message>
        <source>Type a digit from 1 to 9; Delete empties the cell; the arrow keys move</source>
        <translation>Tapez un chiffre de 1 à 9&#xa0;; Suppr vide la case&#xa0;; les touches fléchées changent de case</translation>
    </message>
    <message>
        <source>Right click: the digits still possible here (switched on in the options)</source>
        <translation>Clic droit&#xa0;: les chiffres encore possibles ici (à activer dans les options)</translation>
    </message>
    <message>
        <source>%1: notes mode, in which a typed digit or a right click puts a note on or off</source>
        <translation>%1&#xa0;: mode notes, où un chiffre tapé ou un clic droit ajoute ou retire une note</translation>
    </message>
    <message>
        <source>%1 … %2, %3 … %4: a note without notes mode; %5: every note; %6: no notes</source>
        <translation>%1 … %2, %3 … %4&#xa0;: une note sans le mode notes&#xa0;; %5&#xa0;: toutes les notes&#xa0;; %6&#xa0;: aucune note</translation>
    </message>
    <message>
        <source>%1 … %2: a note without notes mode; %3: every note; %4: no notes</source>
        <translation>%1 … %2&#xa0;: une note sans le mode notes&#xa0;; %3&#xa0;: toutes les notes&#xa0;; %4&#xa0;: aucune note</translation>
    </message>
    <message>
        <source>%1: undo; %2, %3, %4: larger, smaller, as designed</source>
        <translation>%1&#xa0;: annuler&#xa0;; %2, %3, %4&#xa0;: plus grand, plus petit, taille d’origine</translation>
    </message>
</context>
<context>
    <name>zentha::ui::HelpWindow</name>
    <message>
        <source>Sudoku help</source>
        <translation>Aide de Zentha Sudoku</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>zentha::ui::MainWindow</name>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Difficult</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Very Difficult</source>
        <translation>Très difficile</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Corsé</translation>
    </message>
    <message>
        <source>Devil</source>
        <translation>Diabolique</translation>
    </message>
    <message>
        <source>Satan</source>
        <translation>Démoniaque</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save as File</source>
        <translation>Enregistrer dans un fichier</translation>
    </message>
    <message>
        <source>Save to book</source>
        <translation>Ajouter au recueil</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Résoudre</translation>
    </message>
    <message>
        <source>Procedure</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Reset grid</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Test level</source>
        <translation>Évaluer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Load Sudoku File</source>
        <translation>Charger un fichier de sudoku</translation>
    </message>
    <message>
        <source>A new puzzle of a level from the book</source>
        <translation>Un nouveau sudoku d’un niveau, tiré du recueil</translation>
    </message>
    <message>
        <source>Load a puzzle file (%1)</source>
        <translation>Charger un fichier de sudoku (%1)</translation>
    </message>
    <message>
        <source>Save the puzzle as a file (%1) or to the book</source>
        <translation>Enregistrer le sudoku dans un fichier (%1) ou l’ajouter au recueil</translation>
    </message>
    <message>
        <source>Solve the puzzle the way a person does</source>
        <translation>Résoudre le sudoku comme le ferait une personne</translation>
    </message>
    <message>
        <source>Every step of the last solve</source>
        <translation>Toutes les étapes de la dernière résolution</translation>
    </message>
    <message>
        <source>Empty the grid</source>
        <translation>Vider la grille</translation>
    </message>
    <message>
        <source>Bring back the puzzle&apos;s own digits</source>
        <translation>Remettre les chiffres de départ du sudoku</translation>
    </message>
    <message>
        <source>Grid size, guessing, the right-click list and the book</source>
        <translation>Taille de la grille, deviner, la liste du clic droit et le recueil</translation>
    </message>
    <message>
        <source>The level of the puzzle in the grid</source>
        <translation>Le niveau du sudoku de la grille</translation>
    </message>
    <message>
        <source>Print this puzzle (%1) or more puzzles from the book</source>
        <translation>Imprimer ce sudoku (%1) ou plusieurs sudokus du recueil</translation>
    </message>
    <message>
        <source>Method %1: %2</source>
        <translation>Technique %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>End of the solve</source>
        <translation>Fin de la résolution</translation>
    </message>
    <message>
        <source>%1, score %2</source>
        <translation>%1, score de difficulté %2</translation>
    </message>
    <message>
        <source>The next step, after a check of your digits (%1); %2 only shows where it is</source>
        <translation>L’étape suivante, après une vérification de vos chiffres (%1)&#xa0;; %2 montre seulement où elle se trouve</translation>
    </message>
</context>
<context>
    <name>zentha::ui::OptionsWindow</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Taille de la grille</translation>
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
        <translation>Deviner pendant la résolution</translation>
    </message>
    <message>
        <source>Auto create new puzzles if needed</source>
        <translation>Créer de nouveaux sudokus si besoin</translation>
    </message>
    <message>
        <source>Use right click to show possibilities</source>
        <translation>Afficher les chiffres possibles par clic droit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fill book</source>
        <translation>Alimenter</translation>
    </message>
</context>
<context>
    <name>zentha::ui::ProcedureWindow</name>
    <message>
        <source>Solving procedure..</source>
        <translation>Étapes de résolution</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
