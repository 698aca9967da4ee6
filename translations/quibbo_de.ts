<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Quibbo Scientific Version 1.1</source>
        <translation>Quibbo Scientific Version 1.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Quibbo Calc</source>
        <translation>Über Quibbo Calc</translation>
    </message>
</context>
<context>
    <name>CFormDisplay</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
</context>
<context>
    <name>CHelpInfoDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Operation Info:</source>
        <translation>Bedienung:</translation>
    </message>
    <message>
        <source>To Backspace press &lt;-- calculator key or use Backspace keyboard key.</source>
        <translation>Um das letzte Zeichen zu löschen, die Rechnertaste &lt;-- oder die Rücktaste der Tastatur drücken.</translation>
    </message>
    <message>
        <source>To view accelerator keys, select View Accelerator  Keys under Help Menu.</source>
        <translation>Die Tastenkürzel zeigt der Befehl „Tastenkürzel anzeigen“ im Menü „Hilfe“.</translation>
    </message>
    <message>
        <source>Right-click the display to enable display edit functions (copy, paste, cut, delete).</source>
        <translation>Ein Rechtsklick auf die Anzeige öffnet ihre Bearbeitungsfunktionen (Kopieren, Einfügen, Ausschneiden, Löschen).</translation>
    </message>
    <message>
        <source>Key Functions - Press button to cycle through key functions </source>
        <translation>Tastenfunktionen – mit der Schaltfläche durchblättern</translation>
    </message>
    <message>
        <source>Due to 32-bit IEEE Floating Point format the maximum number is 1.798 e+308, the minimum  number is 2.225 e-308. </source>
        <translation>Wegen des 32-Bit-Gleitkommaformats nach IEEE ist die größte Zahl 1.798 e+308, die kleinste 2.225 e-308.</translation>
    </message>
    <message>
        <source>Calculation results have a maximum of 15 significant digits.  Results requiring more than 15 digits are either rounded-off or converted to Scientific Notation.</source>
        <translation>Ergebnisse haben höchstens 15 signifikante Stellen. Ergebnisse, die mehr als 15 Stellen bräuchten, werden gerundet oder in wissenschaftlicher Schreibweise angezeigt.</translation>
    </message>
    <message>
        <source>Parenthesis ( ) support 2 levels of subcalculations.</source>
        <translation>Klammern ( ) erlauben Teilrechnungen in 2 Ebenen.</translation>
    </message>
    <message>
        <source>Decimal point resolution can be fixed at 2, 4, or 6 places by selecting &quot;Settings -&gt;Resolution&quot; on the menu.</source>
        <translation>Die Zahl der Nachkommastellen lässt sich im Menü unter „Einstellungen &gt; Nachkommastellen“ auf 2, 4 oder 6 festlegen.</translation>
    </message>
    <message>
        <source>Quibbo Scientific can performs calculations with or without order of precedence.  With &quot;Use Order of Precedence&quot; turned off, operations are performed in the order received.  When turned on, * and / operations have precedence over + and - .</source>
        <translation>Quibbo Scientific rechnet wahlweise mit oder ohne Punkt-vor-Strich-Regel. Ist „Punkt vor Strich“ ausgeschaltet, werden die Rechenschritte in der Reihenfolge der Eingabe ausgeführt. Ist es eingeschaltet, gehen * und / vor + und -.</translation>
    </message>
    <message>
        <source>Additional help info is at </source>
        <translation>Weitere Hilfe finden Sie unter </translation>
    </message>
    <message>
        <source>Help Info</source>
        <translation>Kurzanleitung</translation>
    </message>
    <message>
        <source>Next key function</source>
        <translation>Nächste Tastenfunktion</translation>
    </message>
    <message>
        <source>Operation Info heading</source>
        <translation>Überschrift Bedienungshinweise</translation>
    </message>
</context>
<context>
    <name>CKeyButton</name>
    <message>
        <source>%1 or %2</source>
        <comment>keys that press a key</comment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1. Keyboard: %2</source>
        <comment>spoken: description, keys</comment>
        <translation>%1. Tastatur: %2</translation>
    </message>
    <message>
        <source>%1
Keyboard: %2</source>
        <comment>tooltip: description, keys</comment>
        <translation>%1
Tastatur: %2</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>%1 cannot be used: it is not a regular file.</source>
        <translation>%1 kann nicht verwendet werden: Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Das Dokument konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Das Dokument konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>RF</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
</context>
<context>
    <name>CSpokenText</name>
    <message>
        <source>infinity</source>
        <translation>unendlich</translation>
    </message>
    <message>
        <source>minus infinity</source>
        <translation>minus unendlich</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>keine Zahl</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>One parenthesis open</source>
        <translation>Eine Klammer offen</translation>
    </message>
    <message>
        <source>Two parentheses open</source>
        <translation>Zwei Klammern offen</translation>
    </message>
    <message>
        <source>Inverse mode off</source>
        <translation>Umkehrmodus aus</translation>
    </message>
    <message>
        <source>%1 stored in memory</source>
        <translation>%1 im Speicher abgelegt</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>Equals</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>Equals, shows the results of the current calculation</source>
        <translation>Gleich, zeigt das Ergebnis der aktuellen Rechnung</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Display, shows the number being entered or the last result</source>
        <translation>Anzeige, zeigt die eingegebene Zahl oder das letzte Ergebnis</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clear, clears the display, operands, and functions</source>
        <translation>Löschen, löscht Anzeige, Operanden und Funktionen</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>Ziffer 1</translation>
    </message>
    <message>
        <source>Digit 1, adds a 1 to the number being entered</source>
        <translation>Ziffer 1, hängt eine 1 an die eingegebene Zahl an</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>Ziffer 2</translation>
    </message>
    <message>
        <source>Digit 2, adds a 2 to the number being entered</source>
        <translation>Ziffer 2, hängt eine 2 an die eingegebene Zahl an</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>Ziffer 3</translation>
    </message>
    <message>
        <source>Digit 3, adds a 3 to the number being entered</source>
        <translation>Ziffer 3, hängt eine 3 an die eingegebene Zahl an</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>Ziffer 4</translation>
    </message>
    <message>
        <source>Digit 4, adds a 4 to the number being entered</source>
        <translation>Ziffer 4, hängt eine 4 an die eingegebene Zahl an</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>Ziffer 5</translation>
    </message>
    <message>
        <source>Digit 5, adds a 5 to the number being entered</source>
        <translation>Ziffer 5, hängt eine 5 an die eingegebene Zahl an</translation>
    </message>
    <message>
        <source>Digit 6</source>
        <translation>Ziffer 6</translation>
    </message>
    <message>
        <source>Digit 6, adds a 6 to the number being entered</source>
        <translation>Ziffer 6, hängt eine 6 an die eingegebene Zahl an</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>Ziffer 7</translation>
    </message>
    <message>
        <source>Digit 7, adds a 7 to the number being entered</source>
        <translation>Ziffer 7, hängt eine 7 an die eingegebene Zahl an</translation>
    </message>
    <message>
        <source>Digit 8</source>
        <translation>Ziffer 8</translation>
    </message>
    <message>
        <source>Digit 8, adds an 8 to the number being entered</source>
        <translation>Ziffer 8, hängt eine 8 an die eingegebene Zahl an</translation>
    </message>
    <message>
        <source>Digit 9</source>
        <translation>Ziffer 9</translation>
    </message>
    <message>
        <source>Digit 9, adds a 9 to the number being entered</source>
        <translation>Ziffer 9, hängt eine 9 an die eingegebene Zahl an</translation>
    </message>
    <message>
        <source>Digit 0</source>
        <translation>Ziffer 0</translation>
    </message>
    <message>
        <source>Digit 0, adds a 0 to the number being entered</source>
        <translation>Ziffer 0, hängt eine 0 an die eingegebene Zahl an</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Vorzeichen wechseln</translation>
    </message>
    <message>
        <source>Sign change, changes the sign of the displayed value</source>
        <translation>Vorzeichenwechsel, kehrt das Vorzeichen des angezeigten Werts um</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Dezimalpunkt</translation>
    </message>
    <message>
        <source>Decimal point, starts the decimals of the number being entered</source>
        <translation>Dezimalpunkt, beginnt die Nachkommastellen der eingegebenen Zahl</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Add, adds the next number to the value displayed</source>
        <translation>Addieren, addiert die nächste Zahl zum angezeigten Wert</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtrahieren</translation>
    </message>
    <message>
        <source>Subtract, subtracts the next number from the value displayed</source>
        <translation>Subtrahieren, zieht die nächste Zahl vom angezeigten Wert ab</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Multiply, multiplies the value displayed by the next number</source>
        <translation>Multiplizieren, multipliziert den angezeigten Wert mit der nächsten Zahl</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividieren</translation>
    </message>
    <message>
        <source>Divide, divides the value displayed by the next number</source>
        <translation>Dividieren, teilt den angezeigten Wert durch die nächste Zahl</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Memory Store, stores displayed value</source>
        <translation>Speichern, legt den angezeigten Wert im Speicher ab</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Speicher abrufen</translation>
    </message>
    <message>
        <source>Memory Recall, recalls value stored in memory</source>
        <translation>Speicher abrufen, holt den gespeicherten Wert zurück</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Kehrwert</translation>
    </message>
    <message>
        <source>Inverse of x, takes the inverse of the displayed value</source>
        <translation>Kehrwert von x, bildet den Kehrwert des angezeigten Werts</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>Square Root, takes the square root of displayed value</source>
        <translation>Quadratwurzel, zieht die Quadratwurzel aus dem angezeigten Wert</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Square, squares the value displayed</source>
        <translation>Quadrat, quadriert den angezeigten Wert</translation>
    </message>
    <message>
        <source>inverse square (square root), takes the square root of the displayed value</source>
        <translation>Umkehrung des Quadrats (Quadratwurzel), zieht die Quadratwurzel aus dem angezeigten Wert</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>Wissenschaftliche Schreibweise</translation>
    </message>
    <message>
        <source>Scientific Notation, displays value using Scientific Notation</source>
        <translation>Wissenschaftliche Schreibweise, zeigt den Wert in wissenschaftlicher Schreibweise</translation>
    </message>
    <message>
        <source>Fixed notation</source>
        <translation>Normale Schreibweise</translation>
    </message>
    <message>
        <source>floating point format, converts scientific notation to floating point notation</source>
        <translation>Gleitkommaformat, wandelt die wissenschaftliche Schreibweise in Gleitkommaschreibweise um</translation>
    </message>
    <message>
        <source>y to the x</source>
        <translation>y hoch x</translation>
    </message>
    <message>
        <source>Exponent Function, y to the x power, the number displayed when this key is pressed is base (y), the second number entered is the exponent (x)</source>
        <translation>Potenzfunktion, y hoch x, die beim Drücken dieser Taste angezeigte Zahl ist die Basis (y), die danach eingegebene Zahl der Exponent (x)</translation>
    </message>
    <message>
        <source>x-th root of y</source>
        <translation>x-te Wurzel aus y</translation>
    </message>
    <message>
        <source>inverse exponent (root), calculates xth root of y, the number displayed when this key is pressed is base (y), the second number entered is the xth root</source>
        <translation>Umkehrung der Potenz (Wurzel), berechnet die x-te Wurzel aus y, die beim Drücken dieser Taste angezeigte Zahl ist die Basis (y), die danach eingegebene Zahl der Wurzelexponent (x)</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>%, takes the percentage of the value displayed</source>
        <translation>%, berechnet den Prozentsatz vom angezeigten Wert</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Pi, the constant Pi, equals 3.14159265358979</source>
        <translation>Pi, die Kreiszahl Pi, gleich 3.14159265358979</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Zehnerlogarithmus</translation>
    </message>
    <message>
        <source>log (base 10), takes the base 10 logarithm of the value in the display</source>
        <translation>log (Basis 10), bildet den Zehnerlogarithmus des angezeigten Werts</translation>
    </message>
    <message>
        <source>Ten to the x</source>
        <translation>10 hoch x</translation>
    </message>
    <message>
        <source>inverse log (base 10), displays 1 x 10 to the x power</source>
        <translation>Umkehrung von log (Basis 10), zeigt 1 x 10 hoch x</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Natürlicher Logarithmus</translation>
    </message>
    <message>
        <source>natural log, takes the natural logarithm (base e) of the displayed value</source>
        <translation>natürlicher Logarithmus, bildet den natürlichen Logarithmus (Basis e) des angezeigten Werts</translation>
    </message>
    <message>
        <source>e to the x</source>
        <translation>e hoch x</translation>
    </message>
    <message>
        <source>inverse natural log, takes e raised to the x power</source>
        <translation>Umkehrung von ln, berechnet e hoch x</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>sin, takes the sine of the value displayed</source>
        <translation>sin, bildet den Sinus des angezeigten Werts</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translation>Arkussinus</translation>
    </message>
    <message>
        <source>inverse sin, takes the inverse sine of the value displayed</source>
        <translation>Umkehrung von sin, bildet den Arkussinus des angezeigten Werts</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosinus</translation>
    </message>
    <message>
        <source>cos, takes the cosine of the value displayed</source>
        <translation>cos, bildet den Kosinus des angezeigten Werts</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translation>Arkuskosinus</translation>
    </message>
    <message>
        <source>inverse cos, takes the inverse cosine of the value displayed</source>
        <translation>Umkehrung von cos, bildet den Arkuskosinus des angezeigten Werts</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>tan, takes the tangent of the value displayed</source>
        <translation>tan, bildet den Tangens des angezeigten Werts</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translation>Arkustangens</translation>
    </message>
    <message>
        <source>inverse tan, takes the inverse tangent of the value displayed</source>
        <translation>Umkehrung von tan, bildet den Arkustangens des angezeigten Werts</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Backspace, deletes the last character typed</source>
        <translation>Rücktaste, löscht das zuletzt eingegebene Zeichen</translation>
    </message>
    <message>
        <source>Inverse mode</source>
        <translation>Umkehrmodus</translation>
    </message>
    <message>
        <source>INV, changes select function keys to inverse function mode</source>
        <translation>INV, schaltet ausgewählte Funktionstasten auf ihre Umkehrfunktion um</translation>
    </message>
    <message>
        <source>Inverse mode on</source>
        <translation>Umkehrmodus ein</translation>
    </message>
    <message>
        <source>INV (red), changes select function keys back to normal function mode</source>
        <translation>INV (rot), schaltet die Funktionstasten wieder auf ihre normale Funktion zurück</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>Klammer auf</translation>
    </message>
    <message>
        <source>left (open) parentheses, indicates the start of a parenthesis enclosed subcalculation</source>
        <translation>linke (öffnende) Klammer, beginnt eine eingeklammerte Teilrechnung</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>Klammer zu</translation>
    </message>
    <message>
        <source>right (close) parenthesis, indicates the end of  a parenthesis enclosed subcalculation</source>
        <translation>rechte (schließende) Klammer, beendet eine eingeklammerte Teilrechnung</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>degrees/radians, switches the angular unit between degrees and radians</source>
        <translation>Grad/Bogenmaß, schaltet die Winkeleinheit zwischen Grad und Bogenmaß um</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Bogenmaß</translation>
    </message>
    <message>
        <source>degrees, angular unit is set to degrees</source>
        <translation>Grad, die Winkeleinheit ist auf Grad eingestellt</translation>
    </message>
    <message>
        <source>radians, angular unit is set to radians</source>
        <translation>Bogenmaß, die Winkeleinheit ist auf Bogenmaß eingestellt</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Beendet das Programm; fragt, ob Dokumente gespeichert werden sollen</translation>
    </message>
    <message>
        <source>Set display resolution to 2</source>
        <translation>2 Nachkommastellen</translation>
    </message>
    <message>
        <source>Set display resolution to 4</source>
        <translation>4 Nachkommastellen</translation>
    </message>
    <message>
        <source>Set display resolution to 6</source>
        <translation>6 Nachkommastellen</translation>
    </message>
    <message>
        <source>&amp;Max (up to 14)</source>
        <translation>&amp;Maximal (bis 14)</translation>
    </message>
    <message>
        <source>max precision up to 14 decimal places</source>
        <translation>Bis zu 14 Nachkommastellen</translation>
    </message>
    <message>
        <source>&amp;Resolution</source>
        <translation>&amp;Nachkommastellen</translation>
    </message>
    <message>
        <source>&amp;Make Topmost Window</source>
        <translation>Immer im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>Set to topmost window</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>&amp;Use Order of Precedence</source>
        <translation>&amp;Punkt vor Strich</translation>
    </message>
    <message>
        <source>Sets operation order of precedence on</source>
        <translation>Punkt vor Strich rechnen</translation>
    </message>
    <message>
        <source>&amp;About Quibbo Scientific</source>
        <translation>Ü&amp;ber Quibbo Scientific</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Zeigt Programminformationen, Versionsnummer und Copyright</translation>
    </message>
    <message>
        <source>Help &amp;Info</source>
        <translation>&amp;Kurzanleitung</translation>
    </message>
    <message>
        <source>Help Info</source>
        <translation>Kurzanleitung</translation>
    </message>
    <message>
        <source>&amp;Show Accelerator Keys</source>
        <translation>&amp;Tastenkürzel anzeigen</translation>
    </message>
    <message>
        <source>Activates Keyboard Interface</source>
        <translation>Tastenkürzel auf den Tasten zeigen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>No printer is installed. Add a printer in the system&apos;s settings and try again.</source>
        <translation>Es ist kein Drucker installiert. Fügen Sie in den Systemeinstellungen einen Drucker hinzu und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Subresult = %1</source>
        <translation>Zwischenergebnis = %1</translation>
    </message>
    <message>
        <source>Result pending, hit = key</source>
        <translation>Ergebnis ausstehend, Taste = drücken</translation>
    </message>
    <message>
        <source>Precision = MAX</source>
        <translation>Nachkommastellen = max.</translation>
    </message>
    <message>
        <source>Precision = %1</source>
        <translation>Nachkommastellen = %1</translation>
    </message>
</context>
</TS>
