<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Quibbo Scientific Version 1.1</source>
        <translation>Quibbo Scientific versione 1.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Quibbo Calc</source>
        <translation>Informazioni su Quibbo Calc</translation>
    </message>
</context>
<context>
    <name>CFormDisplay</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>CHelpInfoDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Operation Info:</source>
        <translation>Utilizzo:</translation>
    </message>
    <message>
        <source>To Backspace press &lt;-- calculator key or use Backspace keyboard key.</source>
        <translation>Per cancellare l’ultimo carattere, premere il tasto &lt;-- della calcolatrice o il tasto Backspace della tastiera.</translation>
    </message>
    <message>
        <source>To view accelerator keys, select View Accelerator  Keys under Help Menu.</source>
        <translation>Per vedere le scorciatoie da tastiera, scegliere “Mostra scorciatoie da tastiera” nel menu Aiuto.</translation>
    </message>
    <message>
        <source>Right-click the display to enable display edit functions (copy, paste, cut, delete).</source>
        <translation>Un clic destro sul display apre le sue funzioni di modifica (copia, incolla, taglia, elimina).</translation>
    </message>
    <message>
        <source>Key Functions - Press button to cycle through key functions </source>
        <translation>Funzioni dei tasti – scorrerle con il pulsante</translation>
    </message>
    <message>
        <source>Due to 32-bit IEEE Floating Point format the maximum number is 1.798 e+308, the minimum  number is 2.225 e-308. </source>
        <translation>A causa del formato a virgola mobile IEEE a 32 bit, il numero massimo è 1.798 e+308 e il minimo 2.225 e-308.</translation>
    </message>
    <message>
        <source>Calculation results have a maximum of 15 significant digits.  Results requiring more than 15 digits are either rounded-off or converted to Scientific Notation.</source>
        <translation>I risultati hanno al massimo 15 cifre significative. Quelli che ne richiedono di più vengono arrotondati o convertiti in notazione scientifica.</translation>
    </message>
    <message>
        <source>Parenthesis ( ) support 2 levels of subcalculations.</source>
        <translation>Le parentesi ( ) consentono 2 livelli di calcoli parziali.</translation>
    </message>
    <message>
        <source>Decimal point resolution can be fixed at 2, 4, or 6 places by selecting &quot;Settings -&gt;Resolution&quot; on the menu.</source>
        <translation>Il numero di decimali può essere fissato a 2, 4 o 6 scegliendo “Impostazioni &gt; Decimali” nel menu.</translation>
    </message>
    <message>
        <source>Quibbo Scientific can performs calculations with or without order of precedence.  With &quot;Use Order of Precedence&quot; turned off, operations are performed in the order received.  When turned on, * and / operations have precedence over + and - .</source>
        <translation>Quibbo Scientific calcola con o senza priorità delle operazioni. Con “Priorità delle operazioni” disattivata, le operazioni vengono eseguite nell’ordine di immissione. Se è attivata, * e / hanno la precedenza su + e -.</translation>
    </message>
    <message>
        <source>Additional help info is at </source>
        <translation>Altre informazioni su </translation>
    </message>
    <message>
        <source>Help Info</source>
        <translation>Guida rapida</translation>
    </message>
    <message>
        <source>Next key function</source>
        <translation>Funzione successiva</translation>
    </message>
    <message>
        <source>Operation Info heading</source>
        <translation>Intestazione Utilizzo</translation>
    </message>
</context>
<context>
    <name>CKeyButton</name>
    <message>
        <source>%1 or %2</source>
        <comment>keys that press a key</comment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1. Keyboard: %2</source>
        <comment>spoken: description, keys</comment>
        <translation>%1. Tastiera: %2</translation>
    </message>
    <message>
        <source>%1
Keyboard: %2</source>
        <comment>tooltip: description, keys</comment>
        <translation>%1
Tastiera: %2</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>%1 cannot be used: it is not a regular file.</source>
        <translation>Impossibile usare %1: non è un file normale.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Impossibile aprire il documento.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Impossibile salvare il documento.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>MAI</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>SCR</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
</context>
<context>
    <name>CSpokenText</name>
    <message>
        <source>infinity</source>
        <translation>infinito</translation>
    </message>
    <message>
        <source>minus infinity</source>
        <translation>meno infinito</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>non è un numero</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>One parenthesis open</source>
        <translation>Una parentesi aperta</translation>
    </message>
    <message>
        <source>Two parentheses open</source>
        <translation>Due parentesi aperte</translation>
    </message>
    <message>
        <source>Inverse mode off</source>
        <translation>Modalità inversa disattivata</translation>
    </message>
    <message>
        <source>%1 stored in memory</source>
        <translation>%1 memorizzato</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>Equals</source>
        <translation>Uguale</translation>
    </message>
    <message>
        <source>Equals, shows the results of the current calculation</source>
        <translation>Uguale, mostra il risultato del calcolo in corso</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Display, shows the number being entered or the last result</source>
        <translation>Display, mostra il numero che si sta immettendo o l’ultimo risultato</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Clear, clears the display, operands, and functions</source>
        <translation>Cancella, azzera il display, gli operandi e le funzioni</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>Cifra 1</translation>
    </message>
    <message>
        <source>Digit 1, adds a 1 to the number being entered</source>
        <translation>Cifra 1, aggiunge un 1 al numero che si sta immettendo</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>Cifra 2</translation>
    </message>
    <message>
        <source>Digit 2, adds a 2 to the number being entered</source>
        <translation>Cifra 2, aggiunge un 2 al numero che si sta immettendo</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>Cifra 3</translation>
    </message>
    <message>
        <source>Digit 3, adds a 3 to the number being entered</source>
        <translation>Cifra 3, aggiunge un 3 al numero che si sta immettendo</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>Cifra 4</translation>
    </message>
    <message>
        <source>Digit 4, adds a 4 to the number being entered</source>
        <translation>Cifra 4, aggiunge un 4 al numero che si sta immettendo</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>Cifra 5</translation>
    </message>
    <message>
        <source>Digit 5, adds a 5 to the number being entered</source>
        <translation>Cifra 5, aggiunge un 5 al numero che si sta immettendo</translation>
    </message>
    <message>
        <source>Digit 6</source>
        <translation>Cifra 6</translation>
    </message>
    <message>
        <source>Digit 6, adds a 6 to the number being entered</source>
        <translation>Cifra 6, aggiunge un 6 al numero che si sta immettendo</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>Cifra 7</translation>
    </message>
    <message>
        <source>Digit 7, adds a 7 to the number being entered</source>
        <translation>Cifra 7, aggiunge un 7 al numero che si sta immettendo</translation>
    </message>
    <message>
        <source>Digit 8</source>
        <translation>Cifra 8</translation>
    </message>
    <message>
        <source>Digit 8, adds an 8 to the number being entered</source>
        <translation>Cifra 8, aggiunge un 8 al numero che si sta immettendo</translation>
    </message>
    <message>
        <source>Digit 9</source>
        <translation>Cifra 9</translation>
    </message>
    <message>
        <source>Digit 9, adds a 9 to the number being entered</source>
        <translation>Cifra 9, aggiunge un 9 al numero che si sta immettendo</translation>
    </message>
    <message>
        <source>Digit 0</source>
        <translation>Cifra 0</translation>
    </message>
    <message>
        <source>Digit 0, adds a 0 to the number being entered</source>
        <translation>Cifra 0, aggiunge un 0 al numero che si sta immettendo</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Cambia segno</translation>
    </message>
    <message>
        <source>Sign change, changes the sign of the displayed value</source>
        <translation>Cambio di segno, inverte il segno del valore visualizzato</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Punto decimale</translation>
    </message>
    <message>
        <source>Decimal point, starts the decimals of the number being entered</source>
        <translation>Punto decimale, inizia la parte decimale del numero che si sta immettendo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Addizione</translation>
    </message>
    <message>
        <source>Add, adds the next number to the value displayed</source>
        <translation>Addizione, somma il numero successivo al valore visualizzato</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Sottrazione</translation>
    </message>
    <message>
        <source>Subtract, subtracts the next number from the value displayed</source>
        <translation>Sottrazione, sottrae il numero successivo dal valore visualizzato</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Moltiplicazione</translation>
    </message>
    <message>
        <source>Multiply, multiplies the value displayed by the next number</source>
        <translation>Moltiplicazione, moltiplica il valore visualizzato per il numero successivo</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Divisione</translation>
    </message>
    <message>
        <source>Divide, divides the value displayed by the next number</source>
        <translation>Divisione, divide il valore visualizzato per il numero successivo</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>Memorizza</translation>
    </message>
    <message>
        <source>Memory Store, stores displayed value</source>
        <translation>Memorizza, salva in memoria il valore visualizzato</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Richiama memoria</translation>
    </message>
    <message>
        <source>Memory Recall, recalls value stored in memory</source>
        <translation>Richiama memoria, richiama il valore salvato in memoria</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Reciproco</translation>
    </message>
    <message>
        <source>Inverse of x, takes the inverse of the displayed value</source>
        <translation>Reciproco di x, calcola il reciproco del valore visualizzato</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Radice quadrata</translation>
    </message>
    <message>
        <source>Square Root, takes the square root of displayed value</source>
        <translation>Radice quadrata, calcola la radice quadrata del valore visualizzato</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrato</translation>
    </message>
    <message>
        <source>Square, squares the value displayed</source>
        <translation>Quadrato, eleva al quadrato il valore visualizzato</translation>
    </message>
    <message>
        <source>inverse square (square root), takes the square root of the displayed value</source>
        <translation>inversa del quadrato (radice quadrata), calcola la radice quadrata del valore visualizzato</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>Notazione scientifica</translation>
    </message>
    <message>
        <source>Scientific Notation, displays value using Scientific Notation</source>
        <translation>Notazione scientifica, mostra il valore in notazione scientifica</translation>
    </message>
    <message>
        <source>Fixed notation</source>
        <translation>Notazione decimale</translation>
    </message>
    <message>
        <source>floating point format, converts scientific notation to floating point notation</source>
        <translation>formato a virgola mobile, converte la notazione scientifica in notazione a virgola mobile</translation>
    </message>
    <message>
        <source>y to the x</source>
        <translation>y elevato alla x</translation>
    </message>
    <message>
        <source>Exponent Function, y to the x power, the number displayed when this key is pressed is base (y), the second number entered is the exponent (x)</source>
        <translation>Funzione potenza, y elevato alla x, il numero visualizzato quando si preme questo tasto è la base (y), il secondo numero immesso è l’esponente (x)</translation>
    </message>
    <message>
        <source>x-th root of y</source>
        <translation>Radice x-esima di y</translation>
    </message>
    <message>
        <source>inverse exponent (root), calculates xth root of y, the number displayed when this key is pressed is base (y), the second number entered is the xth root</source>
        <translation>inversa della potenza (radice), calcola la radice x-esima di y, il numero visualizzato quando si preme questo tasto è il radicando (y), il secondo numero immesso è l’indice della radice (x)</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>%, takes the percentage of the value displayed</source>
        <translation>%, calcola la percentuale del valore visualizzato</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Pi, the constant Pi, equals 3.14159265358979</source>
        <translation>Pi, la costante pi greco, uguale a 3.14159265358979</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Logaritmo decimale</translation>
    </message>
    <message>
        <source>log (base 10), takes the base 10 logarithm of the value in the display</source>
        <translation>log (base 10), calcola il logaritmo in base 10 del valore visualizzato</translation>
    </message>
    <message>
        <source>Ten to the x</source>
        <translation>10 elevato alla x</translation>
    </message>
    <message>
        <source>inverse log (base 10), displays 1 x 10 to the x power</source>
        <translation>inversa di log (base 10), mostra 1 x 10 elevato alla x</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logaritmo naturale</translation>
    </message>
    <message>
        <source>natural log, takes the natural logarithm (base e) of the displayed value</source>
        <translation>logaritmo naturale, calcola il logaritmo naturale (base e) del valore visualizzato</translation>
    </message>
    <message>
        <source>e to the x</source>
        <translation>e elevato alla x</translation>
    </message>
    <message>
        <source>inverse natural log, takes e raised to the x power</source>
        <translation>inversa di ln, calcola e elevato alla x</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Seno</translation>
    </message>
    <message>
        <source>sin, takes the sine of the value displayed</source>
        <translation>sin, calcola il seno del valore visualizzato</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translation>Arcoseno</translation>
    </message>
    <message>
        <source>inverse sin, takes the inverse sine of the value displayed</source>
        <translation>inversa di sin, calcola l’arcoseno del valore visualizzato</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Coseno</translation>
    </message>
    <message>
        <source>cos, takes the cosine of the value displayed</source>
        <translation>cos, calcola il coseno del valore visualizzato</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translation>Arcocoseno</translation>
    </message>
    <message>
        <source>inverse cos, takes the inverse cosine of the value displayed</source>
        <translation>inversa di cos, calcola l’arcocoseno del valore visualizzato</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>tan, takes the tangent of the value displayed</source>
        <translation>tan, calcola la tangente del valore visualizzato</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translation>Arcotangente</translation>
    </message>
    <message>
        <source>inverse tan, takes the inverse tangent of the value displayed</source>
        <translation>inversa di tan, calcola l’arcotangente del valore visualizzato</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Backspace, deletes the last character typed</source>
        <translation>Backspace, cancella l’ultimo carattere digitato</translation>
    </message>
    <message>
        <source>Inverse mode</source>
        <translation>Modalità inversa</translation>
    </message>
    <message>
        <source>INV, changes select function keys to inverse function mode</source>
        <translation>INV, porta alcuni tasti funzione sulla loro funzione inversa</translation>
    </message>
    <message>
        <source>Inverse mode on</source>
        <translation>Modalità inversa attiva</translation>
    </message>
    <message>
        <source>INV (red), changes select function keys back to normal function mode</source>
        <translation>INV (rosso), riporta i tasti funzione alla loro funzione normale</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>Parentesi aperta</translation>
    </message>
    <message>
        <source>left (open) parentheses, indicates the start of a parenthesis enclosed subcalculation</source>
        <translation>parentesi sinistra (aperta), segna l’inizio di un calcolo parziale tra parentesi</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>Parentesi chiusa</translation>
    </message>
    <message>
        <source>right (close) parenthesis, indicates the end of  a parenthesis enclosed subcalculation</source>
        <translation>parentesi destra (chiusa), segna la fine di un calcolo parziale tra parentesi</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Gradi</translation>
    </message>
    <message>
        <source>degrees/radians, switches the angular unit between degrees and radians</source>
        <translation>gradi/radianti, alterna l’unità angolare tra gradi e radianti</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radianti</translation>
    </message>
    <message>
        <source>degrees, angular unit is set to degrees</source>
        <translation>gradi, l’unità angolare è impostata su gradi</translation>
    </message>
    <message>
        <source>radians, angular unit is set to radians</source>
        <translation>radianti, l’unità angolare è impostata su radianti</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Chiude il programma; chiede se salvare i documenti</translation>
    </message>
    <message>
        <source>Set display resolution to 2</source>
        <translation>Mostra 2 decimali</translation>
    </message>
    <message>
        <source>Set display resolution to 4</source>
        <translation>Mostra 4 decimali</translation>
    </message>
    <message>
        <source>Set display resolution to 6</source>
        <translation>Mostra 6 decimali</translation>
    </message>
    <message>
        <source>&amp;Max (up to 14)</source>
        <translation>&amp;Massimo (fino a 14)</translation>
    </message>
    <message>
        <source>max precision up to 14 decimal places</source>
        <translation>Mostra fino a 14 decimali</translation>
    </message>
    <message>
        <source>&amp;Resolution</source>
        <translation>&amp;Decimali</translation>
    </message>
    <message>
        <source>&amp;Make Topmost Window</source>
        <translation>&amp;Sempre in primo piano</translation>
    </message>
    <message>
        <source>Set to topmost window</source>
        <translation>Sempre in primo piano</translation>
    </message>
    <message>
        <source>&amp;Use Order of Precedence</source>
        <translation>&amp;Priorità delle operazioni</translation>
    </message>
    <message>
        <source>Sets operation order of precedence on</source>
        <translation>Calcola * e / prima di + e -</translation>
    </message>
    <message>
        <source>&amp;About Quibbo Scientific</source>
        <translation>&amp;Informazioni su Quibbo Scientific</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Mostra informazioni sul programma, versione e copyright</translation>
    </message>
    <message>
        <source>Help &amp;Info</source>
        <translation>&amp;Guida rapida</translation>
    </message>
    <message>
        <source>Help Info</source>
        <translation>Guida rapida</translation>
    </message>
    <message>
        <source>&amp;Show Accelerator Keys</source>
        <translation>&amp;Mostra scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>Activates Keyboard Interface</source>
        <translation>Mostra le scorciatoie sui tasti</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>No printer is installed. Add a printer in the system&apos;s settings and try again.</source>
        <translation>Nessuna stampante installata. Aggiungere una stampante nelle impostazioni di sistema e riprovare.</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Subresult = %1</source>
        <translation>Risultato parziale = %1</translation>
    </message>
    <message>
        <source>Result pending, hit = key</source>
        <translation>Risultato in sospeso, premere =</translation>
    </message>
    <message>
        <source>Precision = MAX</source>
        <translation>Decimali = max</translation>
    </message>
    <message>
        <source>Precision = %1</source>
        <translation>Decimali = %1</translation>
    </message>
</context>
</TS>
