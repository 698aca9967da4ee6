<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Quibbo Scientific Version 1.1</source>
        <translation>Quibbo Scientific versão 1.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Quibbo Calc</source>
        <translation>Sobre o Quibbo Calc</translation>
    </message>
</context>
<context>
    <name>CFormDisplay</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Selecionar tudo</translation>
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
        <translation>Operação:</translation>
    </message>
    <message>
        <source>To Backspace press &lt;-- calculator key or use Backspace keyboard key.</source>
        <translation>Para apagar o último caractere, pressione a tecla &lt;-- da calculadora ou a tecla Backspace do teclado.</translation>
    </message>
    <message>
        <source>To view accelerator keys, select View Accelerator  Keys under Help Menu.</source>
        <translation>Para ver os atalhos de teclado, escolha “Mostrar atalhos de teclado” no menu Ajuda.</translation>
    </message>
    <message>
        <source>Right-click the display to enable display edit functions (copy, paste, cut, delete).</source>
        <translation>Um clique com o botão direito no visor abre as funções de edição (copiar, colar, recortar, excluir).</translation>
    </message>
    <message>
        <source>Key Functions - Press button to cycle through key functions </source>
        <translation>Funções das teclas – percorra-as com o botão</translation>
    </message>
    <message>
        <source>Due to 32-bit IEEE Floating Point format the maximum number is 1.798 e+308, the minimum  number is 2.225 e-308. </source>
        <translation>Devido ao formato de ponto flutuante IEEE de 32&#xa0;bits, o maior número é 1.798 e+308 e o menor 2.225 e-308.</translation>
    </message>
    <message>
        <source>Calculation results have a maximum of 15 significant digits.  Results requiring more than 15 digits are either rounded-off or converted to Scientific Notation.</source>
        <translation>Os resultados têm no máximo 15 algarismos significativos. Os que precisariam de mais de 15 algarismos são arredondados ou convertidos para notação científica.</translation>
    </message>
    <message>
        <source>Parenthesis ( ) support 2 levels of subcalculations.</source>
        <translation>Os parênteses ( ) permitem 2 níveis de cálculos parciais.</translation>
    </message>
    <message>
        <source>Decimal point resolution can be fixed at 2, 4, or 6 places by selecting &quot;Settings -&gt;Resolution&quot; on the menu.</source>
        <translation>O número de casas decimais pode ser fixado em 2, 4 ou 6 em “Opções &gt; Casas decimais” no menu.</translation>
    </message>
    <message>
        <source>Quibbo Scientific can performs calculations with or without order of precedence.  With &quot;Use Order of Precedence&quot; turned off, operations are performed in the order received.  When turned on, * and / operations have precedence over + and - .</source>
        <translation>O Quibbo Scientific calcula com ou sem prioridade das operações. Com “Prioridade das operações” desativada, as operações são feitas na ordem em que são digitadas. Quando ativada, * e / vêm antes de + e -.</translation>
    </message>
    <message>
        <source>Additional help info is at </source>
        <translation>Mais ajuda em </translation>
    </message>
    <message>
        <source>Help Info</source>
        <translation>Guia rápido</translation>
    </message>
    <message>
        <source>Next key function</source>
        <translation>Próxima função de tecla</translation>
    </message>
    <message>
        <source>Operation Info heading</source>
        <translation>Título das instruções de operação</translation>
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
        <translation>Não é possível usar %1: não é um arquivo comum.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Não foi possível abrir o documento.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Não foi possível salvar o documento.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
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
        <translation>ROL</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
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
        <translation>não é um número</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>One parenthesis open</source>
        <translation>Um parêntese aberto</translation>
    </message>
    <message>
        <source>Two parentheses open</source>
        <translation>Dois parênteses abertos</translation>
    </message>
    <message>
        <source>Inverse mode off</source>
        <translation>Modo inverso desativado</translation>
    </message>
    <message>
        <source>%1 stored in memory</source>
        <translation>%1 armazenado na memória</translation>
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
        <translation>Igual, mostra o resultado do cálculo atual</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visor</translation>
    </message>
    <message>
        <source>Display, shows the number being entered or the last result</source>
        <translation>Visor, mostra o número sendo digitado ou o último resultado</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Clear, clears the display, operands, and functions</source>
        <translation>Limpar, limpa o visor, os operandos e as funções</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>Dígito 1</translation>
    </message>
    <message>
        <source>Digit 1, adds a 1 to the number being entered</source>
        <translation>Dígito 1, acrescenta um 1 ao número sendo digitado</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>Dígito 2</translation>
    </message>
    <message>
        <source>Digit 2, adds a 2 to the number being entered</source>
        <translation>Dígito 2, acrescenta um 2 ao número sendo digitado</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>Dígito 3</translation>
    </message>
    <message>
        <source>Digit 3, adds a 3 to the number being entered</source>
        <translation>Dígito 3, acrescenta um 3 ao número sendo digitado</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>Dígito 4</translation>
    </message>
    <message>
        <source>Digit 4, adds a 4 to the number being entered</source>
        <translation>Dígito 4, acrescenta um 4 ao número sendo digitado</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>Dígito 5</translation>
    </message>
    <message>
        <source>Digit 5, adds a 5 to the number being entered</source>
        <translation>Dígito 5, acrescenta um 5 ao número sendo digitado</translation>
    </message>
    <message>
        <source>Digit 6</source>
        <translation>Dígito 6</translation>
    </message>
    <message>
        <source>Digit 6, adds a 6 to the number being entered</source>
        <translation>Dígito 6, acrescenta um 6 ao número sendo digitado</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>Dígito 7</translation>
    </message>
    <message>
        <source>Digit 7, adds a 7 to the number being entered</source>
        <translation>Dígito 7, acrescenta um 7 ao número sendo digitado</translation>
    </message>
    <message>
        <source>Digit 8</source>
        <translation>Dígito 8</translation>
    </message>
    <message>
        <source>Digit 8, adds an 8 to the number being entered</source>
        <translation>Dígito 8, acrescenta um 8 ao número sendo digitado</translation>
    </message>
    <message>
        <source>Digit 9</source>
        <translation>Dígito 9</translation>
    </message>
    <message>
        <source>Digit 9, adds a 9 to the number being entered</source>
        <translation>Dígito 9, acrescenta um 9 ao número sendo digitado</translation>
    </message>
    <message>
        <source>Digit 0</source>
        <translation>Dígito 0</translation>
    </message>
    <message>
        <source>Digit 0, adds a 0 to the number being entered</source>
        <translation>Dígito 0, acrescenta um 0 ao número sendo digitado</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Trocar sinal</translation>
    </message>
    <message>
        <source>Sign change, changes the sign of the displayed value</source>
        <translation>Troca de sinal, inverte o sinal do valor exibido</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Ponto decimal</translation>
    </message>
    <message>
        <source>Decimal point, starts the decimals of the number being entered</source>
        <translation>Ponto decimal, inicia as casas decimais do número sendo digitado</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Somar</translation>
    </message>
    <message>
        <source>Add, adds the next number to the value displayed</source>
        <translation>Somar, soma o próximo número ao valor exibido</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtrair</translation>
    </message>
    <message>
        <source>Subtract, subtracts the next number from the value displayed</source>
        <translation>Subtrair, subtrai o próximo número do valor exibido</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Multiply, multiplies the value displayed by the next number</source>
        <translation>Multiplicar, multiplica o valor exibido pelo próximo número</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Divide, divides the value displayed by the next number</source>
        <translation>Dividir, divide o valor exibido pelo próximo número</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>Armazenar na memória</translation>
    </message>
    <message>
        <source>Memory Store, stores displayed value</source>
        <translation>Armazenar na memória, armazena o valor exibido</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Recuperar memória</translation>
    </message>
    <message>
        <source>Memory Recall, recalls value stored in memory</source>
        <translation>Recuperar memória, recupera o valor armazenado na memória</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Recíproco</translation>
    </message>
    <message>
        <source>Inverse of x, takes the inverse of the displayed value</source>
        <translation>Recíproco de x, calcula o recíproco do valor exibido</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Raiz quadrada</translation>
    </message>
    <message>
        <source>Square Root, takes the square root of displayed value</source>
        <translation>Raiz quadrada, calcula a raiz quadrada do valor exibido</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrado</translation>
    </message>
    <message>
        <source>Square, squares the value displayed</source>
        <translation>Quadrado, eleva o valor exibido ao quadrado</translation>
    </message>
    <message>
        <source>inverse square (square root), takes the square root of the displayed value</source>
        <translation>inversa do quadrado (raiz quadrada), calcula a raiz quadrada do valor exibido</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>Notação científica</translation>
    </message>
    <message>
        <source>Scientific Notation, displays value using Scientific Notation</source>
        <translation>Notação científica, mostra o valor em notação científica</translation>
    </message>
    <message>
        <source>Fixed notation</source>
        <translation>Notação decimal</translation>
    </message>
    <message>
        <source>floating point format, converts scientific notation to floating point notation</source>
        <translation>formato de ponto flutuante, converte a notação científica em notação de ponto flutuante</translation>
    </message>
    <message>
        <source>y to the x</source>
        <translation>y elevado a x</translation>
    </message>
    <message>
        <source>Exponent Function, y to the x power, the number displayed when this key is pressed is base (y), the second number entered is the exponent (x)</source>
        <translation>Função potência, y elevado a x, o número exibido ao pressionar esta tecla é a base (y), o número digitado em seguida é o expoente (x)</translation>
    </message>
    <message>
        <source>x-th root of y</source>
        <translation>Raiz x-ésima de y</translation>
    </message>
    <message>
        <source>inverse exponent (root), calculates xth root of y, the number displayed when this key is pressed is base (y), the second number entered is the xth root</source>
        <translation>inversa da potência (raiz), calcula a raiz x-ésima de y, o número exibido ao pressionar esta tecla é a base (y), o número digitado em seguida é o índice da raiz (x)</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>%, takes the percentage of the value displayed</source>
        <translation>%, calcula a porcentagem do valor exibido</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Pi, the constant Pi, equals 3.14159265358979</source>
        <translation>Pi, a constante pi, igual a 3.14159265358979</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Logaritmo decimal</translation>
    </message>
    <message>
        <source>log (base 10), takes the base 10 logarithm of the value in the display</source>
        <translation>log (base 10), calcula o logaritmo decimal do valor exibido</translation>
    </message>
    <message>
        <source>Ten to the x</source>
        <translation>10 elevado a x</translation>
    </message>
    <message>
        <source>inverse log (base 10), displays 1 x 10 to the x power</source>
        <translation>inversa de log (base 10), mostra 1 x 10 elevado a x</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logaritmo natural</translation>
    </message>
    <message>
        <source>natural log, takes the natural logarithm (base e) of the displayed value</source>
        <translation>logaritmo natural, calcula o logaritmo natural (base e) do valor exibido</translation>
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
        <translation>sin, calcula o seno do valor exibido</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translation>Arco seno</translation>
    </message>
    <message>
        <source>inverse sin, takes the inverse sine of the value displayed</source>
        <translation>inversa de sin, calcula o arco seno do valor exibido</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosseno</translation>
    </message>
    <message>
        <source>cos, takes the cosine of the value displayed</source>
        <translation>cos, calcula o cosseno do valor exibido</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translation>Arco cosseno</translation>
    </message>
    <message>
        <source>inverse cos, takes the inverse cosine of the value displayed</source>
        <translation>inversa de cos, calcula o arco cosseno do valor exibido</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>tan, takes the tangent of the value displayed</source>
        <translation>tan, calcula a tangente do valor exibido</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translation>Arco tangente</translation>
    </message>
    <message>
        <source>inverse tan, takes the inverse tangent of the value displayed</source>
        <translation>inversa de tan, calcula o arco tangente do valor exibido</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Backspace, deletes the last character typed</source>
        <translation>Backspace, apaga o último caractere digitado</translation>
    </message>
    <message>
        <source>Inverse mode</source>
        <translation>Modo inverso</translation>
    </message>
    <message>
        <source>INV, changes select function keys to inverse function mode</source>
        <translation>INV, passa algumas teclas de função para a função inversa</translation>
    </message>
    <message>
        <source>Inverse mode on</source>
        <translation>Modo inverso ativado</translation>
    </message>
    <message>
        <source>INV (red), changes select function keys back to normal function mode</source>
        <translation>INV (vermelho), volta as teclas de função à função normal</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>Abre parênteses</translation>
    </message>
    <message>
        <source>left (open) parentheses, indicates the start of a parenthesis enclosed subcalculation</source>
        <translation>parêntese esquerdo (de abertura), marca o início de um cálculo parcial entre parênteses</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>Fecha parênteses</translation>
    </message>
    <message>
        <source>right (close) parenthesis, indicates the end of  a parenthesis enclosed subcalculation</source>
        <translation>parêntese direito (de fechamento), marca o fim de um cálculo parcial entre parênteses</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Graus</translation>
    </message>
    <message>
        <source>degrees/radians, switches the angular unit between degrees and radians</source>
        <translation>graus/radianos, alterna a unidade angular entre graus e radianos</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radianos</translation>
    </message>
    <message>
        <source>degrees, angular unit is set to degrees</source>
        <translation>graus, a unidade angular é o grau</translation>
    </message>
    <message>
        <source>radians, angular unit is set to radians</source>
        <translation>radianos, a unidade angular é o radiano</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Fecha o programa; oferece salvar os documentos</translation>
    </message>
    <message>
        <source>Set display resolution to 2</source>
        <translation>Mostra 2 casas decimais</translation>
    </message>
    <message>
        <source>Set display resolution to 4</source>
        <translation>Mostra 4 casas decimais</translation>
    </message>
    <message>
        <source>Set display resolution to 6</source>
        <translation>Mostra 6 casas decimais</translation>
    </message>
    <message>
        <source>&amp;Max (up to 14)</source>
        <translation>&amp;Máximo (até 14)</translation>
    </message>
    <message>
        <source>max precision up to 14 decimal places</source>
        <translation>Até 14 casas decimais</translation>
    </message>
    <message>
        <source>&amp;Resolution</source>
        <translation>&amp;Casas decimais</translation>
    </message>
    <message>
        <source>&amp;Make Topmost Window</source>
        <translation>Sempre &amp;visível</translation>
    </message>
    <message>
        <source>Set to topmost window</source>
        <translation>Janela sempre visível</translation>
    </message>
    <message>
        <source>&amp;Use Order of Precedence</source>
        <translation>&amp;Prioridade das operações</translation>
    </message>
    <message>
        <source>Sets operation order of precedence on</source>
        <translation>Calcula * e / antes de + e -</translation>
    </message>
    <message>
        <source>&amp;About Quibbo Scientific</source>
        <translation>&amp;Sobre o Quibbo Scientific</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Mostra informações do programa, versão e copyright</translation>
    </message>
    <message>
        <source>Help &amp;Info</source>
        <translation>&amp;Guia rápido</translation>
    </message>
    <message>
        <source>Help Info</source>
        <translation>Guia rápido</translation>
    </message>
    <message>
        <source>&amp;Show Accelerator Keys</source>
        <translation>&amp;Mostrar atalhos de teclado</translation>
    </message>
    <message>
        <source>Activates Keyboard Interface</source>
        <translation>Mostra os atalhos nas teclas</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>No printer is installed. Add a printer in the system&apos;s settings and try again.</source>
        <translation>Nenhuma impressora está instalada. Adicione uma impressora nas configurações do sistema e tente novamente.</translation>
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
        <translation>Resultado pendente, tecle =</translation>
    </message>
    <message>
        <source>Precision = MAX</source>
        <translation>Casas decimais = máx.</translation>
    </message>
    <message>
        <source>Precision = %1</source>
        <translation>Casas decimais = %1</translation>
    </message>
</context>
</TS>
