<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Quibbo Scientific Version 1.1</source>
        <translation>Quibbo Scientific versión 1.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About Quibbo Calc</source>
        <translation>Acerca de Quibbo Calc</translation>
    </message>
</context>
<context>
    <name>CFormDisplay</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>CHelpInfoDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Operation Info:</source>
        <translation>Manejo:</translation>
    </message>
    <message>
        <source>To Backspace press &lt;-- calculator key or use Backspace keyboard key.</source>
        <translation>Para borrar el último carácter, pulse la tecla &lt;-- de la calculadora o la tecla Retroceso del teclado.</translation>
    </message>
    <message>
        <source>To view accelerator keys, select View Accelerator  Keys under Help Menu.</source>
        <translation>Para ver los atajos de teclado, elija «Mostrar atajos de teclado» en el menú Ayuda.</translation>
    </message>
    <message>
        <source>Right-click the display to enable display edit functions (copy, paste, cut, delete).</source>
        <translation>Un clic derecho en la pantalla abre sus funciones de edición (copiar, pegar, cortar, eliminar).</translation>
    </message>
    <message>
        <source>Key Functions - Press button to cycle through key functions </source>
        <translation>Funciones de las teclas – recórralas con el botón</translation>
    </message>
    <message>
        <source>Due to 32-bit IEEE Floating Point format the maximum number is 1.798 e+308, the minimum  number is 2.225 e-308. </source>
        <translation>Por el formato de coma flotante IEEE de 32&#xa0;bits, el mayor número es 1.798 e+308 y el menor 2.225 e-308.</translation>
    </message>
    <message>
        <source>Calculation results have a maximum of 15 significant digits.  Results requiring more than 15 digits are either rounded-off or converted to Scientific Notation.</source>
        <translation>Los resultados tienen como máximo 15 cifras significativas. Los que necesitarían más de 15 cifras se redondean o se pasan a notación científica.</translation>
    </message>
    <message>
        <source>Parenthesis ( ) support 2 levels of subcalculations.</source>
        <translation>Los paréntesis ( ) permiten 2 niveles de cálculos parciales.</translation>
    </message>
    <message>
        <source>Decimal point resolution can be fixed at 2, 4, or 6 places by selecting &quot;Settings -&gt;Resolution&quot; on the menu.</source>
        <translation>El número de decimales puede fijarse en 2, 4 o 6 con «Opciones &gt; Decimales» en el menú.</translation>
    </message>
    <message>
        <source>Quibbo Scientific can performs calculations with or without order of precedence.  With &quot;Use Order of Precedence&quot; turned off, operations are performed in the order received.  When turned on, * and / operations have precedence over + and - .</source>
        <translation>Quibbo Scientific calcula con o sin prioridad de operaciones. Con «Prioridad de operaciones» desactivada, las operaciones se hacen en el orden de entrada. Si está activada, * y / van antes que + y -.</translation>
    </message>
    <message>
        <source>Additional help info is at </source>
        <translation>Más ayuda en </translation>
    </message>
    <message>
        <source>Help Info</source>
        <translation>Guía rápida</translation>
    </message>
    <message>
        <source>Next key function</source>
        <translation>Siguiente función de tecla</translation>
    </message>
    <message>
        <source>Operation Info heading</source>
        <translation>Título de las instrucciones de manejo</translation>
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
        <translation>%1. Teclado: %2</translation>
    </message>
    <message>
        <source>%1
Keyboard: %2</source>
        <comment>tooltip: description, keys</comment>
        <translation>%1
Teclado: %2</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>%1 cannot be used: it is not a regular file.</source>
        <translation>No se puede usar %1: no es un archivo normal.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>No se pudo abrir el documento.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>No se pudo guardar el documento.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>MAY</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>DESP</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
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
        <translation>menos infinito</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>no es un número</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>One parenthesis open</source>
        <translation>Un paréntesis abierto</translation>
    </message>
    <message>
        <source>Two parentheses open</source>
        <translation>Dos paréntesis abiertos</translation>
    </message>
    <message>
        <source>Inverse mode off</source>
        <translation>Modo inverso desactivado</translation>
    </message>
    <message>
        <source>%1 stored in memory</source>
        <translation>%1 guardado en memoria</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>Equals</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Equals, shows the results of the current calculation</source>
        <translation>Igual, muestra el resultado del cálculo actual</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Display, shows the number being entered or the last result</source>
        <translation>Pantalla, muestra el número que se está introduciendo o el último resultado</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear, clears the display, operands, and functions</source>
        <translation>Borrar, borra la pantalla, los operandos y las funciones</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>Dígito 1</translation>
    </message>
    <message>
        <source>Digit 1, adds a 1 to the number being entered</source>
        <translation>Dígito 1, añade un 1 al número que se está introduciendo</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>Dígito 2</translation>
    </message>
    <message>
        <source>Digit 2, adds a 2 to the number being entered</source>
        <translation>Dígito 2, añade un 2 al número que se está introduciendo</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>Dígito 3</translation>
    </message>
    <message>
        <source>Digit 3, adds a 3 to the number being entered</source>
        <translation>Dígito 3, añade un 3 al número que se está introduciendo</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>Dígito 4</translation>
    </message>
    <message>
        <source>Digit 4, adds a 4 to the number being entered</source>
        <translation>Dígito 4, añade un 4 al número que se está introduciendo</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>Dígito 5</translation>
    </message>
    <message>
        <source>Digit 5, adds a 5 to the number being entered</source>
        <translation>Dígito 5, añade un 5 al número que se está introduciendo</translation>
    </message>
    <message>
        <source>Digit 6</source>
        <translation>Dígito 6</translation>
    </message>
    <message>
        <source>Digit 6, adds a 6 to the number being entered</source>
        <translation>Dígito 6, añade un 6 al número que se está introduciendo</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>Dígito 7</translation>
    </message>
    <message>
        <source>Digit 7, adds a 7 to the number being entered</source>
        <translation>Dígito 7, añade un 7 al número que se está introduciendo</translation>
    </message>
    <message>
        <source>Digit 8</source>
        <translation>Dígito 8</translation>
    </message>
    <message>
        <source>Digit 8, adds an 8 to the number being entered</source>
        <translation>Dígito 8, añade un 8 al número que se está introduciendo</translation>
    </message>
    <message>
        <source>Digit 9</source>
        <translation>Dígito 9</translation>
    </message>
    <message>
        <source>Digit 9, adds a 9 to the number being entered</source>
        <translation>Dígito 9, añade un 9 al número que se está introduciendo</translation>
    </message>
    <message>
        <source>Digit 0</source>
        <translation>Dígito 0</translation>
    </message>
    <message>
        <source>Digit 0, adds a 0 to the number being entered</source>
        <translation>Dígito 0, añade un 0 al número que se está introduciendo</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Cambiar signo</translation>
    </message>
    <message>
        <source>Sign change, changes the sign of the displayed value</source>
        <translation>Cambio de signo, cambia el signo del valor mostrado</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Punto decimal</translation>
    </message>
    <message>
        <source>Decimal point, starts the decimals of the number being entered</source>
        <translation>Punto decimal, inicia los decimales del número que se está introduciendo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Sumar</translation>
    </message>
    <message>
        <source>Add, adds the next number to the value displayed</source>
        <translation>Sumar, suma el siguiente número al valor mostrado</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Restar</translation>
    </message>
    <message>
        <source>Subtract, subtracts the next number from the value displayed</source>
        <translation>Restar, resta el siguiente número del valor mostrado</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Multiply, multiplies the value displayed by the next number</source>
        <translation>Multiplicar, multiplica el valor mostrado por el siguiente número</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Divide, divides the value displayed by the next number</source>
        <translation>Dividir, divide el valor mostrado entre el siguiente número</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>Guardar en memoria</translation>
    </message>
    <message>
        <source>Memory Store, stores displayed value</source>
        <translation>Guardar en memoria, guarda el valor mostrado</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Recuperar memoria</translation>
    </message>
    <message>
        <source>Memory Recall, recalls value stored in memory</source>
        <translation>Recuperar memoria, recupera el valor guardado en memoria</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Recíproco</translation>
    </message>
    <message>
        <source>Inverse of x, takes the inverse of the displayed value</source>
        <translation>Recíproco de x, calcula el recíproco del valor mostrado</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Raíz cuadrada</translation>
    </message>
    <message>
        <source>Square Root, takes the square root of displayed value</source>
        <translation>Raíz cuadrada, calcula la raíz cuadrada del valor mostrado</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Square, squares the value displayed</source>
        <translation>Cuadrado, eleva al cuadrado el valor mostrado</translation>
    </message>
    <message>
        <source>inverse square (square root), takes the square root of the displayed value</source>
        <translation>inversa del cuadrado (raíz cuadrada), calcula la raíz cuadrada del valor mostrado</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>Notación científica</translation>
    </message>
    <message>
        <source>Scientific Notation, displays value using Scientific Notation</source>
        <translation>Notación científica, muestra el valor en notación científica</translation>
    </message>
    <message>
        <source>Fixed notation</source>
        <translation>Notación decimal</translation>
    </message>
    <message>
        <source>floating point format, converts scientific notation to floating point notation</source>
        <translation>formato de coma flotante, convierte la notación científica en notación de coma flotante</translation>
    </message>
    <message>
        <source>y to the x</source>
        <translation>y elevado a x</translation>
    </message>
    <message>
        <source>Exponent Function, y to the x power, the number displayed when this key is pressed is base (y), the second number entered is the exponent (x)</source>
        <translation>Función potencia, y elevado a x, el número mostrado al pulsar esta tecla es la base (y), el número introducido después es el exponente (x)</translation>
    </message>
    <message>
        <source>x-th root of y</source>
        <translation>Raíz x-ésima de y</translation>
    </message>
    <message>
        <source>inverse exponent (root), calculates xth root of y, the number displayed when this key is pressed is base (y), the second number entered is the xth root</source>
        <translation>inversa de la potencia (raíz), calcula la raíz x-ésima de y, el número mostrado al pulsar esta tecla es la base (y), el número introducido después es el índice de la raíz (x)</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>%, takes the percentage of the value displayed</source>
        <translation>%, calcula el porcentaje del valor mostrado</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Pi, the constant Pi, equals 3.14159265358979</source>
        <translation>Pi, la constante pi, igual a 3.14159265358979</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Logaritmo decimal</translation>
    </message>
    <message>
        <source>log (base 10), takes the base 10 logarithm of the value in the display</source>
        <translation>log (base 10), calcula el logaritmo decimal del valor mostrado</translation>
    </message>
    <message>
        <source>Ten to the x</source>
        <translation>10 elevado a x</translation>
    </message>
    <message>
        <source>inverse log (base 10), displays 1 x 10 to the x power</source>
        <translation>inversa de log (base 10), muestra 1 x 10 elevado a x</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logaritmo neperiano</translation>
    </message>
    <message>
        <source>natural log, takes the natural logarithm (base e) of the displayed value</source>
        <translation>logaritmo neperiano, calcula el logaritmo neperiano (base e) del valor mostrado</translation>
    </message>
    <message>
        <source>e to the x</source>
        <translation>e elevado a x</translation>
    </message>
    <message>
        <source>inverse natural log, takes e raised to the x power</source>
        <translation>inversa de ln, calcula e elevado a x</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Seno</translation>
    </message>
    <message>
        <source>sin, takes the sine of the value displayed</source>
        <translation>sin, calcula el seno del valor mostrado</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translation>Arcoseno</translation>
    </message>
    <message>
        <source>inverse sin, takes the inverse sine of the value displayed</source>
        <translation>inversa de sin, calcula el arcoseno del valor mostrado</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Coseno</translation>
    </message>
    <message>
        <source>cos, takes the cosine of the value displayed</source>
        <translation>cos, calcula el coseno del valor mostrado</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translation>Arcocoseno</translation>
    </message>
    <message>
        <source>inverse cos, takes the inverse cosine of the value displayed</source>
        <translation>inversa de cos, calcula el arcocoseno del valor mostrado</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>tan, takes the tangent of the value displayed</source>
        <translation>tan, calcula la tangente del valor mostrado</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translation>Arcotangente</translation>
    </message>
    <message>
        <source>inverse tan, takes the inverse tangent of the value displayed</source>
        <translation>inversa de tan, calcula la arcotangente del valor mostrado</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Backspace, deletes the last character typed</source>
        <translation>Retroceso, borra el último carácter escrito</translation>
    </message>
    <message>
        <source>Inverse mode</source>
        <translation>Modo inverso</translation>
    </message>
    <message>
        <source>INV, changes select function keys to inverse function mode</source>
        <translation>INV, pasa algunas teclas de función a su función inversa</translation>
    </message>
    <message>
        <source>Inverse mode on</source>
        <translation>Modo inverso activado</translation>
    </message>
    <message>
        <source>INV (red), changes select function keys back to normal function mode</source>
        <translation>INV (rojo), devuelve las teclas de función a su función normal</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>Abrir paréntesis</translation>
    </message>
    <message>
        <source>left (open) parentheses, indicates the start of a parenthesis enclosed subcalculation</source>
        <translation>paréntesis izquierdo (de apertura), marca el inicio de un cálculo parcial entre paréntesis</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>Cerrar paréntesis</translation>
    </message>
    <message>
        <source>right (close) parenthesis, indicates the end of  a parenthesis enclosed subcalculation</source>
        <translation>paréntesis derecho (de cierre), marca el final de un cálculo parcial entre paréntesis</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Grados</translation>
    </message>
    <message>
        <source>degrees/radians, switches the angular unit between degrees and radians</source>
        <translation>grados/radianes, cambia la unidad angular entre grados y radianes</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radianes</translation>
    </message>
    <message>
        <source>degrees, angular unit is set to degrees</source>
        <translation>grados, la unidad angular es el grado</translation>
    </message>
    <message>
        <source>radians, angular unit is set to radians</source>
        <translation>radianes, la unidad angular es el radián</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Cierra el programa; ofrece guardar los documentos</translation>
    </message>
    <message>
        <source>Set display resolution to 2</source>
        <translation>Muestra 2 decimales</translation>
    </message>
    <message>
        <source>Set display resolution to 4</source>
        <translation>Muestra 4 decimales</translation>
    </message>
    <message>
        <source>Set display resolution to 6</source>
        <translation>Muestra 6 decimales</translation>
    </message>
    <message>
        <source>&amp;Max (up to 14)</source>
        <translation>&amp;Máximo (hasta 14)</translation>
    </message>
    <message>
        <source>max precision up to 14 decimal places</source>
        <translation>Hasta 14 decimales</translation>
    </message>
    <message>
        <source>&amp;Resolution</source>
        <translation>&amp;Decimales</translation>
    </message>
    <message>
        <source>&amp;Make Topmost Window</source>
        <translation>Siempre &amp;visible</translation>
    </message>
    <message>
        <source>Set to topmost window</source>
        <translation>Ventana siempre visible</translation>
    </message>
    <message>
        <source>&amp;Use Order of Precedence</source>
        <translation>&amp;Prioridad de operaciones</translation>
    </message>
    <message>
        <source>Sets operation order of precedence on</source>
        <translation>* y / antes que + y -</translation>
    </message>
    <message>
        <source>&amp;About Quibbo Scientific</source>
        <translation>&amp;Acerca de Quibbo Scientific</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Muestra información del programa, versión y copyright</translation>
    </message>
    <message>
        <source>Help &amp;Info</source>
        <translation>&amp;Guía rápida</translation>
    </message>
    <message>
        <source>Help Info</source>
        <translation>Guía rápida</translation>
    </message>
    <message>
        <source>&amp;Show Accelerator Keys</source>
        <translation>&amp;Mostrar atajos de teclado</translation>
    </message>
    <message>
        <source>Activates Keyboard Interface</source>
        <translation>Muestra los atajos en las teclas</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>No printer is installed. Add a printer in the system&apos;s settings and try again.</source>
        <translation>No hay ninguna impresora instalada. Añada una impresora en la configuración del sistema y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Subresult = %1</source>
        <translation>Resultado parcial = %1</translation>
    </message>
    <message>
        <source>Result pending, hit = key</source>
        <translation>Resultado pendiente, pulse =</translation>
    </message>
    <message>
        <source>Precision = MAX</source>
        <translation>Decimales = máx.</translation>
    </message>
    <message>
        <source>Precision = %1</source>
        <translation>Decimales = %1</translation>
    </message>
</context>
</TS>
