<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Quibbo Scientific Version 1.1</source>
        <translation>Quibbo Scientific wersja 1.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Quibbo Calc</source>
        <translation>O programie Quibbo Calc</translation>
    </message>
</context>
<context>
    <name>CFormDisplay</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Wk&amp;lej</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Zaznacz &amp;wszystko</translation>
    </message>
</context>
<context>
    <name>CHelpInfoDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Operation Info:</source>
        <translation>Obsługa:</translation>
    </message>
    <message>
        <source>To Backspace press &lt;-- calculator key or use Backspace keyboard key.</source>
        <translation>Aby usunąć ostatni znak, naciśnij klawisz &lt;-- kalkulatora lub klawisz Backspace na klawiaturze.</translation>
    </message>
    <message>
        <source>To view accelerator keys, select View Accelerator  Keys under Help Menu.</source>
        <translation>Aby zobaczyć skróty klawiszowe, wybierz „Pokaż skróty klawiszowe” w menu Pomoc.</translation>
    </message>
    <message>
        <source>Right-click the display to enable display edit functions (copy, paste, cut, delete).</source>
        <translation>Kliknij wyświetlacz prawym przyciskiem myszy, aby użyć funkcji edycji (kopiowanie, wklejanie, wycinanie, usuwanie).</translation>
    </message>
    <message>
        <source>Key Functions - Press button to cycle through key functions </source>
        <translation>Funkcje klawiszy – przeglądaj je przyciskiem</translation>
    </message>
    <message>
        <source>Due to 32-bit IEEE Floating Point format the maximum number is 1.798 e+308, the minimum  number is 2.225 e-308. </source>
        <translation>Ze względu na 32-bitowy format zmiennoprzecinkowy IEEE największa liczba to 1.798 e+308, a najmniejsza 2.225 e-308.</translation>
    </message>
    <message>
        <source>Calculation results have a maximum of 15 significant digits.  Results requiring more than 15 digits are either rounded-off or converted to Scientific Notation.</source>
        <translation>Wyniki mają najwyżej 15 cyfr znaczących. Wyniki, które wymagają więcej niż 15 cyfr, są zaokrąglane lub zapisywane w notacji naukowej.</translation>
    </message>
    <message>
        <source>Parenthesis ( ) support 2 levels of subcalculations.</source>
        <translation>Nawiasy ( ) pozwalają na 2 poziomy obliczeń cząstkowych.</translation>
    </message>
    <message>
        <source>Decimal point resolution can be fixed at 2, 4, or 6 places by selecting &quot;Settings -&gt;Resolution&quot; on the menu.</source>
        <translation>Liczbę miejsc dziesiętnych można ustawić na 2, 4 lub 6 w menu „Ustawienia &gt; Dokładność”.</translation>
    </message>
    <message>
        <source>Quibbo Scientific can performs calculations with or without order of precedence.  With &quot;Use Order of Precedence&quot; turned off, operations are performed in the order received.  When turned on, * and / operations have precedence over + and - .</source>
        <translation>Quibbo Scientific liczy z zachowaniem kolejności działań lub bez niej. Gdy opcja „Kolejność działań” jest wyłączona, działania są wykonywane w kolejności wprowadzania. Gdy jest włączona, * i / mają pierwszeństwo przed + i -.</translation>
    </message>
    <message>
        <source>Additional help info is at </source>
        <translation>Więcej pomocy na stronie </translation>
    </message>
    <message>
        <source>Help Info</source>
        <translation>Instrukcja obsługi</translation>
    </message>
    <message>
        <source>Next key function</source>
        <translation>Następna funkcja klawisza</translation>
    </message>
    <message>
        <source>Operation Info heading</source>
        <translation>Nagłówek Obsługa</translation>
    </message>
</context>
<context>
    <name>CKeyButton</name>
    <message>
        <source>%1 or %2</source>
        <comment>keys that press a key</comment>
        <translation>%1 lub %2</translation>
    </message>
    <message>
        <source>%1. Keyboard: %2</source>
        <comment>spoken: description, keys</comment>
        <translation>%1. Klawiatura: %2</translation>
    </message>
    <message>
        <source>%1
Keyboard: %2</source>
        <comment>tooltip: description, keys</comment>
        <translation>%1
Klawiatura: %2</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>%1 cannot be used: it is not a regular file.</source>
        <translation>Nie można użyć %1: to nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Nie można otworzyć dokumentu.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Nie można zapisać dokumentu.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Bez tytułu</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>SCRL</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
</context>
<context>
    <name>CSpokenText</name>
    <message>
        <source>infinity</source>
        <translation>nieskończoność</translation>
    </message>
    <message>
        <source>minus infinity</source>
        <translation>minus nieskończoność</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>nie jest liczbą</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>pusty</translation>
    </message>
    <message>
        <source>One parenthesis open</source>
        <translation>Jeden nawias otwarty</translation>
    </message>
    <message>
        <source>Two parentheses open</source>
        <translation>Dwa nawiasy otwarte</translation>
    </message>
    <message>
        <source>Inverse mode off</source>
        <translation>Tryb odwrotny wyłączony</translation>
    </message>
    <message>
        <source>%1 stored in memory</source>
        <translation>%1 zapisano w pamięci</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>Equals</source>
        <translation>Równa się</translation>
    </message>
    <message>
        <source>Equals, shows the results of the current calculation</source>
        <translation>Równa się, pokazuje wynik bieżącego obliczenia</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Wyświetlacz</translation>
    </message>
    <message>
        <source>Display, shows the number being entered or the last result</source>
        <translation>Wyświetlacz, pokazuje wprowadzaną liczbę lub ostatni wynik</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Clear, clears the display, operands, and functions</source>
        <translation>Wyczyść, czyści wyświetlacz, argumenty i funkcje</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>Cyfra 1</translation>
    </message>
    <message>
        <source>Digit 1, adds a 1 to the number being entered</source>
        <translation>Cyfra 1, dopisuje 1 do wprowadzanej liczby</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>Cyfra 2</translation>
    </message>
    <message>
        <source>Digit 2, adds a 2 to the number being entered</source>
        <translation>Cyfra 2, dopisuje 2 do wprowadzanej liczby</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>Cyfra 3</translation>
    </message>
    <message>
        <source>Digit 3, adds a 3 to the number being entered</source>
        <translation>Cyfra 3, dopisuje 3 do wprowadzanej liczby</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>Cyfra 4</translation>
    </message>
    <message>
        <source>Digit 4, adds a 4 to the number being entered</source>
        <translation>Cyfra 4, dopisuje 4 do wprowadzanej liczby</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>Cyfra 5</translation>
    </message>
    <message>
        <source>Digit 5, adds a 5 to the number being entered</source>
        <translation>Cyfra 5, dopisuje 5 do wprowadzanej liczby</translation>
    </message>
    <message>
        <source>Digit 6</source>
        <translation>Cyfra 6</translation>
    </message>
    <message>
        <source>Digit 6, adds a 6 to the number being entered</source>
        <translation>Cyfra 6, dopisuje 6 do wprowadzanej liczby</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>Cyfra 7</translation>
    </message>
    <message>
        <source>Digit 7, adds a 7 to the number being entered</source>
        <translation>Cyfra 7, dopisuje 7 do wprowadzanej liczby</translation>
    </message>
    <message>
        <source>Digit 8</source>
        <translation>Cyfra 8</translation>
    </message>
    <message>
        <source>Digit 8, adds an 8 to the number being entered</source>
        <translation>Cyfra 8, dopisuje 8 do wprowadzanej liczby</translation>
    </message>
    <message>
        <source>Digit 9</source>
        <translation>Cyfra 9</translation>
    </message>
    <message>
        <source>Digit 9, adds a 9 to the number being entered</source>
        <translation>Cyfra 9, dopisuje 9 do wprowadzanej liczby</translation>
    </message>
    <message>
        <source>Digit 0</source>
        <translation>Cyfra 0</translation>
    </message>
    <message>
        <source>Digit 0, adds a 0 to the number being entered</source>
        <translation>Cyfra 0, dopisuje 0 do wprowadzanej liczby</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Zmień znak</translation>
    </message>
    <message>
        <source>Sign change, changes the sign of the displayed value</source>
        <translation>Zmiana znaku, zmienia znak wyświetlanej wartości</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Kropka dziesiętna</translation>
    </message>
    <message>
        <source>Decimal point, starts the decimals of the number being entered</source>
        <translation>Kropka dziesiętna, rozpoczyna część ułamkową wprowadzanej liczby</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodawanie</translation>
    </message>
    <message>
        <source>Add, adds the next number to the value displayed</source>
        <translation>Dodawanie, dodaje następną liczbę do wyświetlanej wartości</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Odejmowanie</translation>
    </message>
    <message>
        <source>Subtract, subtracts the next number from the value displayed</source>
        <translation>Odejmowanie, odejmuje następną liczbę od wyświetlanej wartości</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Mnożenie</translation>
    </message>
    <message>
        <source>Multiply, multiplies the value displayed by the next number</source>
        <translation>Mnożenie, mnoży wyświetlaną wartość przez następną liczbę</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dzielenie</translation>
    </message>
    <message>
        <source>Divide, divides the value displayed by the next number</source>
        <translation>Dzielenie, dzieli wyświetlaną wartość przez następną liczbę</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>Zapisz w pamięci</translation>
    </message>
    <message>
        <source>Memory Store, stores displayed value</source>
        <translation>Zapisz w pamięci, zapisuje wyświetlaną wartość</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Przywołaj z pamięci</translation>
    </message>
    <message>
        <source>Memory Recall, recalls value stored in memory</source>
        <translation>Przywołaj z pamięci, przywołuje wartość zapisaną w pamięci</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Odwrotność</translation>
    </message>
    <message>
        <source>Inverse of x, takes the inverse of the displayed value</source>
        <translation>Odwrotność x, oblicza odwrotność wyświetlanej wartości</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Pierwiastek kwadratowy</translation>
    </message>
    <message>
        <source>Square Root, takes the square root of displayed value</source>
        <translation>Pierwiastek kwadratowy, oblicza pierwiastek kwadratowy z wyświetlanej wartości</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Kwadrat</translation>
    </message>
    <message>
        <source>Square, squares the value displayed</source>
        <translation>Kwadrat, podnosi wyświetlaną wartość do kwadratu</translation>
    </message>
    <message>
        <source>inverse square (square root), takes the square root of the displayed value</source>
        <translation>funkcja odwrotna do kwadratu (pierwiastek kwadratowy), oblicza pierwiastek kwadratowy z wyświetlanej wartości</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>Notacja naukowa</translation>
    </message>
    <message>
        <source>Scientific Notation, displays value using Scientific Notation</source>
        <translation>Notacja naukowa, wyświetla wartość w notacji naukowej</translation>
    </message>
    <message>
        <source>Fixed notation</source>
        <translation>Notacja dziesiętna</translation>
    </message>
    <message>
        <source>floating point format, converts scientific notation to floating point notation</source>
        <translation>format zmiennoprzecinkowy, zamienia notację naukową na zapis zmiennoprzecinkowy</translation>
    </message>
    <message>
        <source>y to the x</source>
        <translation>y do potęgi x</translation>
    </message>
    <message>
        <source>Exponent Function, y to the x power, the number displayed when this key is pressed is base (y), the second number entered is the exponent (x)</source>
        <translation>Funkcja potęgowa, y do potęgi x, liczba wyświetlana w chwili naciśnięcia tego klawisza jest podstawą (y), druga wprowadzona liczba jest wykładnikiem (x)</translation>
    </message>
    <message>
        <source>x-th root of y</source>
        <translation>Pierwiastek stopnia x z y</translation>
    </message>
    <message>
        <source>inverse exponent (root), calculates xth root of y, the number displayed when this key is pressed is base (y), the second number entered is the xth root</source>
        <translation>funkcja odwrotna do potęgi (pierwiastek), oblicza pierwiastek stopnia x z y, liczba wyświetlana w chwili naciśnięcia tego klawisza jest liczbą podpierwiastkową (y), druga wprowadzona liczba jest stopniem pierwiastka (x)</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>%, takes the percentage of the value displayed</source>
        <translation>%, oblicza procent wyświetlanej wartości</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Pi, the constant Pi, equals 3.14159265358979</source>
        <translation>Pi, stała pi, równa 3.14159265358979</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Logarytm dziesiętny</translation>
    </message>
    <message>
        <source>log (base 10), takes the base 10 logarithm of the value in the display</source>
        <translation>log (podstawa 10), oblicza logarytm dziesiętny wyświetlanej wartości</translation>
    </message>
    <message>
        <source>Ten to the x</source>
        <translation>10 do potęgi x</translation>
    </message>
    <message>
        <source>inverse log (base 10), displays 1 x 10 to the x power</source>
        <translation>funkcja odwrotna do log (podstawa 10), wyświetla 1 x 10 do potęgi x</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logarytm naturalny</translation>
    </message>
    <message>
        <source>natural log, takes the natural logarithm (base e) of the displayed value</source>
        <translation>logarytm naturalny, oblicza logarytm naturalny (o podstawie e) wyświetlanej wartości</translation>
    </message>
    <message>
        <source>e to the x</source>
        <translation>e do potęgi x</translation>
    </message>
    <message>
        <source>inverse natural log, takes e raised to the x power</source>
        <translation>funkcja odwrotna do ln, oblicza e do potęgi x</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>sin, takes the sine of the value displayed</source>
        <translation>sin, oblicza sinus wyświetlanej wartości</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translation>Arcus sinus</translation>
    </message>
    <message>
        <source>inverse sin, takes the inverse sine of the value displayed</source>
        <translation>funkcja odwrotna do sin, oblicza arcus sinus wyświetlanej wartości</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosinus</translation>
    </message>
    <message>
        <source>cos, takes the cosine of the value displayed</source>
        <translation>cos, oblicza cosinus wyświetlanej wartości</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translation>Arcus cosinus</translation>
    </message>
    <message>
        <source>inverse cos, takes the inverse cosine of the value displayed</source>
        <translation>funkcja odwrotna do cos, oblicza arcus cosinus wyświetlanej wartości</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>tan, takes the tangent of the value displayed</source>
        <translation>tan, oblicza tangens wyświetlanej wartości</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translation>Arcus tangens</translation>
    </message>
    <message>
        <source>inverse tan, takes the inverse tangent of the value displayed</source>
        <translation>funkcja odwrotna do tan, oblicza arcus tangens wyświetlanej wartości</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Backspace, deletes the last character typed</source>
        <translation>Backspace, usuwa ostatni wpisany znak</translation>
    </message>
    <message>
        <source>Inverse mode</source>
        <translation>Tryb odwrotny</translation>
    </message>
    <message>
        <source>INV, changes select function keys to inverse function mode</source>
        <translation>INV, przełącza wybrane klawisze funkcyjne na funkcje odwrotne</translation>
    </message>
    <message>
        <source>Inverse mode on</source>
        <translation>Tryb odwrotny włączony</translation>
    </message>
    <message>
        <source>INV (red), changes select function keys back to normal function mode</source>
        <translation>INV (czerwony), przywraca klawiszom funkcyjnym ich zwykłe funkcje</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>Nawias otwierający</translation>
    </message>
    <message>
        <source>left (open) parentheses, indicates the start of a parenthesis enclosed subcalculation</source>
        <translation>lewy (otwierający) nawias, rozpoczyna obliczenie cząstkowe w nawiasie</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>Nawias zamykający</translation>
    </message>
    <message>
        <source>right (close) parenthesis, indicates the end of  a parenthesis enclosed subcalculation</source>
        <translation>prawy (zamykający) nawias, kończy obliczenie cząstkowe w nawiasie</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Stopnie</translation>
    </message>
    <message>
        <source>degrees/radians, switches the angular unit between degrees and radians</source>
        <translation>stopnie/radiany, przełącza jednostkę kąta między stopniami a radianami</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radiany</translation>
    </message>
    <message>
        <source>degrees, angular unit is set to degrees</source>
        <translation>stopnie, jednostką kąta są stopnie</translation>
    </message>
    <message>
        <source>radians, angular unit is set to radians</source>
        <translation>radiany, jednostką kąta są radiany</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Kończy program; pyta o zapisanie dokumentów</translation>
    </message>
    <message>
        <source>Set display resolution to 2</source>
        <translation>2 miejsca dziesiętne</translation>
    </message>
    <message>
        <source>Set display resolution to 4</source>
        <translation>4 miejsca dziesiętne</translation>
    </message>
    <message>
        <source>Set display resolution to 6</source>
        <translation>6 miejsc dziesiętnych</translation>
    </message>
    <message>
        <source>&amp;Max (up to 14)</source>
        <translation>&amp;Maksimum (do 14)</translation>
    </message>
    <message>
        <source>max precision up to 14 decimal places</source>
        <translation>Do 14 miejsc dziesiętnych</translation>
    </message>
    <message>
        <source>&amp;Resolution</source>
        <translation>&amp;Dokładność</translation>
    </message>
    <message>
        <source>&amp;Make Topmost Window</source>
        <translation>&amp;Zawsze na wierzchu</translation>
    </message>
    <message>
        <source>Set to topmost window</source>
        <translation>Zawsze na wierzchu</translation>
    </message>
    <message>
        <source>&amp;Use Order of Precedence</source>
        <translation>&amp;Kolejność działań</translation>
    </message>
    <message>
        <source>Sets operation order of precedence on</source>
        <translation>Liczy * i / przed + i -</translation>
    </message>
    <message>
        <source>&amp;About Quibbo Scientific</source>
        <translation>&amp;O programie Quibbo Scientific</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Pokazuje informacje o programie, wersję i prawa autorskie</translation>
    </message>
    <message>
        <source>Help &amp;Info</source>
        <translation>&amp;Instrukcja obsługi</translation>
    </message>
    <message>
        <source>Help Info</source>
        <translation>Instrukcja obsługi</translation>
    </message>
    <message>
        <source>&amp;Show Accelerator Keys</source>
        <translation>&amp;Pokaż skróty klawiszowe</translation>
    </message>
    <message>
        <source>Activates Keyboard Interface</source>
        <translation>Pokazuje skróty na klawiszach</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>P&amp;lik</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>P&amp;omoc</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>No printer is installed. Add a printer in the system&apos;s settings and try again.</source>
        <translation>Nie zainstalowano żadnej drukarki. Dodaj drukarkę w ustawieniach systemu i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Subresult = %1</source>
        <translation>Wynik częściowy = %1</translation>
    </message>
    <message>
        <source>Result pending, hit = key</source>
        <translation>Aby uzyskać wynik, naciśnij =</translation>
    </message>
    <message>
        <source>Precision = MAX</source>
        <translation>Dokładność = maks.</translation>
    </message>
    <message>
        <source>Precision = %1</source>
        <translation>Dokładność = %1</translation>
    </message>
</context>
</TS>
