<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Quibbo Scientific Version 1.1</source>
        <translation>Quibbo Scientific version 1.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Quibbo Calc</source>
        <translation>À propos de Quibbo Calc</translation>
    </message>
</context>
<context>
    <name>CFormDisplay</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>CHelpInfoDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Operation Info:</source>
        <translation>Utilisation&#xa0;:</translation>
    </message>
    <message>
        <source>To Backspace press &lt;-- calculator key or use Backspace keyboard key.</source>
        <translation>Pour effacer le dernier caractère, appuyez sur la touche &lt;-- de la calculatrice ou sur la touche Retour arrière du clavier.</translation>
    </message>
    <message>
        <source>To view accelerator keys, select View Accelerator  Keys under Help Menu.</source>
        <translation>Pour voir les raccourcis clavier, choisissez «&#xa0;Afficher les raccourcis clavier&#xa0;» dans le menu Aide.</translation>
    </message>
    <message>
        <source>Right-click the display to enable display edit functions (copy, paste, cut, delete).</source>
        <translation>Un clic droit sur l’affichage ouvre ses fonctions d’édition (copier, coller, couper, supprimer).</translation>
    </message>
    <message>
        <source>Key Functions - Press button to cycle through key functions </source>
        <translation>Fonctions des touches – parcourez-les avec le bouton</translation>
    </message>
    <message>
        <source>Due to 32-bit IEEE Floating Point format the maximum number is 1.798 e+308, the minimum  number is 2.225 e-308. </source>
        <translation>Du fait du format à virgule flottante IEEE 32&#xa0;bits, le plus grand nombre est 1.798 e+308 et le plus petit 2.225 e-308.</translation>
    </message>
    <message>
        <source>Calculation results have a maximum of 15 significant digits.  Results requiring more than 15 digits are either rounded-off or converted to Scientific Notation.</source>
        <translation>Les résultats comptent au plus 15 chiffres significatifs. Au-delà de 15 chiffres, ils sont arrondis ou convertis en notation scientifique.</translation>
    </message>
    <message>
        <source>Parenthesis ( ) support 2 levels of subcalculations.</source>
        <translation>Les parenthèses ( ) permettent 2 niveaux de sous-calculs.</translation>
    </message>
    <message>
        <source>Decimal point resolution can be fixed at 2, 4, or 6 places by selecting &quot;Settings -&gt;Resolution&quot; on the menu.</source>
        <translation>Le nombre de décimales peut être fixé à 2, 4 ou 6 avec «&#xa0;Réglages &gt; Décimales&#xa0;» dans le menu.</translation>
    </message>
    <message>
        <source>Quibbo Scientific can performs calculations with or without order of precedence.  With &quot;Use Order of Precedence&quot; turned off, operations are performed in the order received.  When turned on, * and / operations have precedence over + and - .</source>
        <translation>Quibbo Scientific calcule avec ou sans priorité des opérations. Lorsque «&#xa0;Priorité des opérations&#xa0;» est désactivée, les opérations sont effectuées dans l’ordre de saisie. Lorsqu’elle est activée, * et / passent avant + et -.</translation>
    </message>
    <message>
        <source>Additional help info is at </source>
        <translation>Plus d’aide sur </translation>
    </message>
    <message>
        <source>Help Info</source>
        <translation>Mode d’emploi</translation>
    </message>
    <message>
        <source>Next key function</source>
        <translation>Fonction de touche suivante</translation>
    </message>
    <message>
        <source>Operation Info heading</source>
        <translation>Titre Informations d’utilisation</translation>
    </message>
</context>
<context>
    <name>CKeyButton</name>
    <message>
        <source>%1 or %2</source>
        <comment>keys that press a key</comment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1. Keyboard: %2</source>
        <comment>spoken: description, keys</comment>
        <translation>%1. Clavier&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1
Keyboard: %2</source>
        <comment>tooltip: description, keys</comment>
        <translation>%1
Clavier&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>%1 cannot be used: it is not a regular file.</source>
        <translation>%1 ne peut pas être utilisé&#xa0;: ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Impossible d’ouvrir le document.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Impossible d’enregistrer le document.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>MAJ</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>DÉF</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
</context>
<context>
    <name>CSpokenText</name>
    <message>
        <source>infinity</source>
        <translation>infini</translation>
    </message>
    <message>
        <source>minus infinity</source>
        <translation>moins l’infini</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>pas un nombre</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>One parenthesis open</source>
        <translation>Une parenthèse ouverte</translation>
    </message>
    <message>
        <source>Two parentheses open</source>
        <translation>Deux parenthèses ouvertes</translation>
    </message>
    <message>
        <source>Inverse mode off</source>
        <translation>Mode inverse désactivé</translation>
    </message>
    <message>
        <source>%1 stored in memory</source>
        <translation>%1 mis en mémoire</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>Equals</source>
        <translation>Égal</translation>
    </message>
    <message>
        <source>Equals, shows the results of the current calculation</source>
        <translation>Égal, affiche le résultat du calcul en cours</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Display, shows the number being entered or the last result</source>
        <translation>Affichage, montre le nombre en cours de saisie ou le dernier résultat</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear, clears the display, operands, and functions</source>
        <translation>Effacer, efface l’affichage, les opérandes et les fonctions</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>Chiffre 1</translation>
    </message>
    <message>
        <source>Digit 1, adds a 1 to the number being entered</source>
        <translation>Chiffre 1, ajoute un 1 au nombre en cours de saisie</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>Chiffre 2</translation>
    </message>
    <message>
        <source>Digit 2, adds a 2 to the number being entered</source>
        <translation>Chiffre 2, ajoute un 2 au nombre en cours de saisie</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>Chiffre 3</translation>
    </message>
    <message>
        <source>Digit 3, adds a 3 to the number being entered</source>
        <translation>Chiffre 3, ajoute un 3 au nombre en cours de saisie</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>Chiffre 4</translation>
    </message>
    <message>
        <source>Digit 4, adds a 4 to the number being entered</source>
        <translation>Chiffre 4, ajoute un 4 au nombre en cours de saisie</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>Chiffre 5</translation>
    </message>
    <message>
        <source>Digit 5, adds a 5 to the number being entered</source>
        <translation>Chiffre 5, ajoute un 5 au nombre en cours de saisie</translation>
    </message>
    <message>
        <source>Digit 6</source>
        <translation>Chiffre 6</translation>
    </message>
    <message>
        <source>Digit 6, adds a 6 to the number being entered</source>
        <translation>Chiffre 6, ajoute un 6 au nombre en cours de saisie</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>Chiffre 7</translation>
    </message>
    <message>
        <source>Digit 7, adds a 7 to the number being entered</source>
        <translation>Chiffre 7, ajoute un 7 au nombre en cours de saisie</translation>
    </message>
    <message>
        <source>Digit 8</source>
        <translation>Chiffre 8</translation>
    </message>
    <message>
        <source>Digit 8, adds an 8 to the number being entered</source>
        <translation>Chiffre 8, ajoute un 8 au nombre en cours de saisie</translation>
    </message>
    <message>
        <source>Digit 9</source>
        <translation>Chiffre 9</translation>
    </message>
    <message>
        <source>Digit 9, adds a 9 to the number being entered</source>
        <translation>Chiffre 9, ajoute un 9 au nombre en cours de saisie</translation>
    </message>
    <message>
        <source>Digit 0</source>
        <translation>Chiffre 0</translation>
    </message>
    <message>
        <source>Digit 0, adds a 0 to the number being entered</source>
        <translation>Chiffre 0, ajoute un 0 au nombre en cours de saisie</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Changer de signe</translation>
    </message>
    <message>
        <source>Sign change, changes the sign of the displayed value</source>
        <translation>Changement de signe, inverse le signe de la valeur affichée</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Point décimal</translation>
    </message>
    <message>
        <source>Decimal point, starts the decimals of the number being entered</source>
        <translation>Point décimal, commence la partie décimale du nombre en cours de saisie</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Additionner</translation>
    </message>
    <message>
        <source>Add, adds the next number to the value displayed</source>
        <translation>Additionner, ajoute le nombre suivant à la valeur affichée</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Soustraire</translation>
    </message>
    <message>
        <source>Subtract, subtracts the next number from the value displayed</source>
        <translation>Soustraire, soustrait le nombre suivant de la valeur affichée</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplier</translation>
    </message>
    <message>
        <source>Multiply, multiplies the value displayed by the next number</source>
        <translation>Multiplier, multiplie la valeur affichée par le nombre suivant</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Diviser</translation>
    </message>
    <message>
        <source>Divide, divides the value displayed by the next number</source>
        <translation>Diviser, divise la valeur affichée par le nombre suivant</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>Mise en mémoire</translation>
    </message>
    <message>
        <source>Memory Store, stores displayed value</source>
        <translation>Mise en mémoire, enregistre la valeur affichée</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Rappel mémoire</translation>
    </message>
    <message>
        <source>Memory Recall, recalls value stored in memory</source>
        <translation>Rappel mémoire, rappelle la valeur enregistrée en mémoire</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Inverse</translation>
    </message>
    <message>
        <source>Inverse of x, takes the inverse of the displayed value</source>
        <translation>Inverse de x, calcule l’inverse de la valeur affichée</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Racine carrée</translation>
    </message>
    <message>
        <source>Square Root, takes the square root of displayed value</source>
        <translation>Racine carrée, calcule la racine carrée de la valeur affichée</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Square, squares the value displayed</source>
        <translation>Carré, élève la valeur affichée au carré</translation>
    </message>
    <message>
        <source>inverse square (square root), takes the square root of the displayed value</source>
        <translation>réciproque du carré (racine carrée), calcule la racine carrée de la valeur affichée</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>Notation scientifique</translation>
    </message>
    <message>
        <source>Scientific Notation, displays value using Scientific Notation</source>
        <translation>Notation scientifique, affiche la valeur en notation scientifique</translation>
    </message>
    <message>
        <source>Fixed notation</source>
        <translation>Notation décimale</translation>
    </message>
    <message>
        <source>floating point format, converts scientific notation to floating point notation</source>
        <translation>format à virgule flottante, convertit la notation scientifique en notation à virgule flottante</translation>
    </message>
    <message>
        <source>y to the x</source>
        <translation>y puissance x</translation>
    </message>
    <message>
        <source>Exponent Function, y to the x power, the number displayed when this key is pressed is base (y), the second number entered is the exponent (x)</source>
        <translation>Fonction puissance, y puissance x, le nombre affiché quand on appuie sur cette touche est la base (y), le nombre saisi ensuite est l’exposant (x)</translation>
    </message>
    <message>
        <source>x-th root of y</source>
        <translation>Racine x-ième de y</translation>
    </message>
    <message>
        <source>inverse exponent (root), calculates xth root of y, the number displayed when this key is pressed is base (y), the second number entered is the xth root</source>
        <translation>réciproque de la puissance (racine), calcule la racine x-ième de y, le nombre affiché quand on appuie sur cette touche est la base (y), le nombre saisi ensuite est l’indice de la racine (x)</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>%, takes the percentage of the value displayed</source>
        <translation>%, calcule le pourcentage de la valeur affichée</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Pi, the constant Pi, equals 3.14159265358979</source>
        <translation>Pi, la constante pi, égale à 3.14159265358979</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Logarithme décimal</translation>
    </message>
    <message>
        <source>log (base 10), takes the base 10 logarithm of the value in the display</source>
        <translation>log (base 10), calcule le logarithme décimal de la valeur affichée</translation>
    </message>
    <message>
        <source>Ten to the x</source>
        <translation>10 puissance x</translation>
    </message>
    <message>
        <source>inverse log (base 10), displays 1 x 10 to the x power</source>
        <translation>réciproque de log (base 10), affiche 1 x 10 puissance x</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logarithme népérien</translation>
    </message>
    <message>
        <source>natural log, takes the natural logarithm (base e) of the displayed value</source>
        <translation>logarithme népérien, calcule le logarithme naturel (base e) de la valeur affichée</translation>
    </message>
    <message>
        <source>e to the x</source>
        <translation>e puissance x</translation>
    </message>
    <message>
        <source>inverse natural log, takes e raised to the x power</source>
        <translation>réciproque de ln, calcule e puissance x</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>sin, takes the sine of the value displayed</source>
        <translation>sin, calcule le sinus de la valeur affichée</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translation>Arc sinus</translation>
    </message>
    <message>
        <source>inverse sin, takes the inverse sine of the value displayed</source>
        <translation>réciproque de sin, calcule l’arc sinus de la valeur affichée</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosinus</translation>
    </message>
    <message>
        <source>cos, takes the cosine of the value displayed</source>
        <translation>cos, calcule le cosinus de la valeur affichée</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translation>Arc cosinus</translation>
    </message>
    <message>
        <source>inverse cos, takes the inverse cosine of the value displayed</source>
        <translation>réciproque de cos, calcule l’arc cosinus de la valeur affichée</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>tan, takes the tangent of the value displayed</source>
        <translation>tan, calcule la tangente de la valeur affichée</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translation>Arc tangente</translation>
    </message>
    <message>
        <source>inverse tan, takes the inverse tangent of the value displayed</source>
        <translation>réciproque de tan, calcule l’arc tangente de la valeur affichée</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Backspace, deletes the last character typed</source>
        <translation>Retour arrière, efface le dernier caractère saisi</translation>
    </message>
    <message>
        <source>Inverse mode</source>
        <translation>Mode inverse</translation>
    </message>
    <message>
        <source>INV, changes select function keys to inverse function mode</source>
        <translation>INV, fait passer certaines touches de fonction en mode fonction réciproque</translation>
    </message>
    <message>
        <source>Inverse mode on</source>
        <translation>Mode inverse activé</translation>
    </message>
    <message>
        <source>INV (red), changes select function keys back to normal function mode</source>
        <translation>INV (rouge), ramène les touches de fonction en mode normal</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>Parenthèse ouvrante</translation>
    </message>
    <message>
        <source>left (open) parentheses, indicates the start of a parenthesis enclosed subcalculation</source>
        <translation>parenthèse gauche (ouvrante), marque le début d’un sous-calcul entre parenthèses</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>Parenthèse fermante</translation>
    </message>
    <message>
        <source>right (close) parenthesis, indicates the end of  a parenthesis enclosed subcalculation</source>
        <translation>parenthèse droite (fermante), marque la fin d’un sous-calcul entre parenthèses</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Degrés</translation>
    </message>
    <message>
        <source>degrees/radians, switches the angular unit between degrees and radians</source>
        <translation>degrés/radians, bascule l’unité d’angle entre degrés et radians</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radians</translation>
    </message>
    <message>
        <source>degrees, angular unit is set to degrees</source>
        <translation>degrés, l’unité d’angle est le degré</translation>
    </message>
    <message>
        <source>radians, angular unit is set to radians</source>
        <translation>radians, l’unité d’angle est le radian</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Quitte le programme&#xa0;; propose d’enregistrer les documents</translation>
    </message>
    <message>
        <source>Set display resolution to 2</source>
        <translation>Afficher 2 décimales</translation>
    </message>
    <message>
        <source>Set display resolution to 4</source>
        <translation>Afficher 4 décimales</translation>
    </message>
    <message>
        <source>Set display resolution to 6</source>
        <translation>Afficher 6 décimales</translation>
    </message>
    <message>
        <source>&amp;Max (up to 14)</source>
        <translation>&amp;Maximum (jusqu’à 14)</translation>
    </message>
    <message>
        <source>max precision up to 14 decimal places</source>
        <translation>Jusqu’à 14 décimales</translation>
    </message>
    <message>
        <source>&amp;Resolution</source>
        <translation>&amp;Décimales</translation>
    </message>
    <message>
        <source>&amp;Make Topmost Window</source>
        <translation>&amp;Toujours au premier plan</translation>
    </message>
    <message>
        <source>Set to topmost window</source>
        <translation>Fenêtre au premier plan</translation>
    </message>
    <message>
        <source>&amp;Use Order of Precedence</source>
        <translation>&amp;Priorité des opérations</translation>
    </message>
    <message>
        <source>Sets operation order of precedence on</source>
        <translation>Calculer * et / avant + et -</translation>
    </message>
    <message>
        <source>&amp;About Quibbo Scientific</source>
        <translation>À &amp;propos de Quibbo Scientific</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Affiche les informations sur le programme, sa version et son copyright</translation>
    </message>
    <message>
        <source>Help &amp;Info</source>
        <translation>&amp;Mode d’emploi</translation>
    </message>
    <message>
        <source>Help Info</source>
        <translation>Mode d’emploi</translation>
    </message>
    <message>
        <source>&amp;Show Accelerator Keys</source>
        <translation>Afficher les &amp;raccourcis clavier</translation>
    </message>
    <message>
        <source>Activates Keyboard Interface</source>
        <translation>Raccourcis clavier sur les touches</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Réglages</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>No printer is installed. Add a printer in the system&apos;s settings and try again.</source>
        <translation>Aucune imprimante n’est installée. Ajoutez une imprimante dans les paramètres du système, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Subresult = %1</source>
        <translation>Résultat intermédiaire = %1</translation>
    </message>
    <message>
        <source>Result pending, hit = key</source>
        <translation>Résultat en attente, appuyez sur =</translation>
    </message>
    <message>
        <source>Precision = MAX</source>
        <translation>Décimales = max</translation>
    </message>
    <message>
        <source>Precision = %1</source>
        <translation>Décimales = %1</translation>
    </message>
</context>
</TS>
