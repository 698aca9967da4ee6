<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Quibbo Scientific Version 1.1</source>
        <translation>Quibbo Scientific, версия 1.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Quibbo Calc</source>
        <translation>О программе Quibbo Calc</translation>
    </message>
</context>
<context>
    <name>CFormDisplay</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Вы&amp;делить всё</translation>
    </message>
</context>
<context>
    <name>CHelpInfoDlg</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Operation Info:</source>
        <translation>Управление:</translation>
    </message>
    <message>
        <source>To Backspace press &lt;-- calculator key or use Backspace keyboard key.</source>
        <translation>Чтобы стереть последний символ, нажмите клавишу калькулятора &lt;-- или клавишу Backspace на клавиатуре.</translation>
    </message>
    <message>
        <source>To view accelerator keys, select View Accelerator  Keys under Help Menu.</source>
        <translation>Горячие клавиши показывает команда «Показывать горячие клавиши» в меню «Справка».</translation>
    </message>
    <message>
        <source>Right-click the display to enable display edit functions (copy, paste, cut, delete).</source>
        <translation>Щелчок правой кнопкой мыши по дисплею открывает команды правки (копировать, вставить, вырезать, удалить).</translation>
    </message>
    <message>
        <source>Key Functions - Press button to cycle through key functions </source>
        <translation>Функции клавиш — листайте кнопкой</translation>
    </message>
    <message>
        <source>Due to 32-bit IEEE Floating Point format the maximum number is 1.798 e+308, the minimum  number is 2.225 e-308. </source>
        <translation>Из-за 32-битного формата IEEE с плавающей точкой наибольшее число — 1.798 e+308, наименьшее — 2.225 e-308.</translation>
    </message>
    <message>
        <source>Calculation results have a maximum of 15 significant digits.  Results requiring more than 15 digits are either rounded-off or converted to Scientific Notation.</source>
        <translation>В результатах не больше 15 значащих цифр. Результаты, которым нужно больше 15 цифр, округляются или переводятся в экспоненциальную запись.</translation>
    </message>
    <message>
        <source>Parenthesis ( ) support 2 levels of subcalculations.</source>
        <translation>Скобки ( ) допускают 2 уровня вложенных вычислений.</translation>
    </message>
    <message>
        <source>Decimal point resolution can be fixed at 2, 4, or 6 places by selecting &quot;Settings -&gt;Resolution&quot; on the menu.</source>
        <translation>Число десятичных знаков можно задать равным 2, 4 или 6 в меню «Настройки &gt; Точность».</translation>
    </message>
    <message>
        <source>Quibbo Scientific can performs calculations with or without order of precedence.  With &quot;Use Order of Precedence&quot; turned off, operations are performed in the order received.  When turned on, * and / operations have precedence over + and - .</source>
        <translation>Quibbo Scientific считает с учётом приоритета операций или без него. Если «Приоритет операций» выключен, действия выполняются в порядке ввода. Если включён, * и / выполняются раньше + и -.</translation>
    </message>
    <message>
        <source>Additional help info is at </source>
        <translation>Дополнительная справка: </translation>
    </message>
    <message>
        <source>Help Info</source>
        <translation>Краткая справка</translation>
    </message>
    <message>
        <source>Next key function</source>
        <translation>Следующая функция клавиши</translation>
    </message>
    <message>
        <source>Operation Info heading</source>
        <translation>Заголовок «Управление»</translation>
    </message>
</context>
<context>
    <name>CKeyButton</name>
    <message>
        <source>%1 or %2</source>
        <comment>keys that press a key</comment>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <source>%1. Keyboard: %2</source>
        <comment>spoken: description, keys</comment>
        <translation>%1. Клавиатура: %2</translation>
    </message>
    <message>
        <source>%1
Keyboard: %2</source>
        <comment>tooltip: description, keys</comment>
        <translation>%1
Клавиатура: %2</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>%1 cannot be used: it is not a regular file.</source>
        <translation>Невозможно использовать %1: это не обычный файл.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>Не удалось открыть документ.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>Не удалось сохранить документ.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без имени</translation>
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
        <translation>Готово</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
</context>
<context>
    <name>CSpokenText</name>
    <message>
        <source>infinity</source>
        <translation>бесконечность</translation>
    </message>
    <message>
        <source>minus infinity</source>
        <translation>минус бесконечность</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>не число</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>One parenthesis open</source>
        <translation>Открыта одна скобка</translation>
    </message>
    <message>
        <source>Two parentheses open</source>
        <translation>Открыты две скобки</translation>
    </message>
    <message>
        <source>Inverse mode off</source>
        <translation>Обратные функции выключены</translation>
    </message>
    <message>
        <source>%1 stored in memory</source>
        <translation>В память записано %1</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>Equals</source>
        <translation>Равно</translation>
    </message>
    <message>
        <source>Equals, shows the results of the current calculation</source>
        <translation>Равно, показывает результат текущего вычисления</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Дисплей</translation>
    </message>
    <message>
        <source>Display, shows the number being entered or the last result</source>
        <translation>Дисплей, показывает вводимое число или последний результат</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Clear, clears the display, operands, and functions</source>
        <translation>Сброс, очищает дисплей, операнды и функции</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>Цифра 1</translation>
    </message>
    <message>
        <source>Digit 1, adds a 1 to the number being entered</source>
        <translation>Цифра 1, дописывает 1 к вводимому числу</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>Цифра 2</translation>
    </message>
    <message>
        <source>Digit 2, adds a 2 to the number being entered</source>
        <translation>Цифра 2, дописывает 2 к вводимому числу</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>Цифра 3</translation>
    </message>
    <message>
        <source>Digit 3, adds a 3 to the number being entered</source>
        <translation>Цифра 3, дописывает 3 к вводимому числу</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>Цифра 4</translation>
    </message>
    <message>
        <source>Digit 4, adds a 4 to the number being entered</source>
        <translation>Цифра 4, дописывает 4 к вводимому числу</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>Цифра 5</translation>
    </message>
    <message>
        <source>Digit 5, adds a 5 to the number being entered</source>
        <translation>Цифра 5, дописывает 5 к вводимому числу</translation>
    </message>
    <message>
        <source>Digit 6</source>
        <translation>Цифра 6</translation>
    </message>
    <message>
        <source>Digit 6, adds a 6 to the number being entered</source>
        <translation>Цифра 6, дописывает 6 к вводимому числу</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>Цифра 7</translation>
    </message>
    <message>
        <source>Digit 7, adds a 7 to the number being entered</source>
        <translation>Цифра 7, дописывает 7 к вводимому числу</translation>
    </message>
    <message>
        <source>Digit 8</source>
        <translation>Цифра 8</translation>
    </message>
    <message>
        <source>Digit 8, adds an 8 to the number being entered</source>
        <translation>Цифра 8, дописывает 8 к вводимому числу</translation>
    </message>
    <message>
        <source>Digit 9</source>
        <translation>Цифра 9</translation>
    </message>
    <message>
        <source>Digit 9, adds a 9 to the number being entered</source>
        <translation>Цифра 9, дописывает 9 к вводимому числу</translation>
    </message>
    <message>
        <source>Digit 0</source>
        <translation>Цифра 0</translation>
    </message>
    <message>
        <source>Digit 0, adds a 0 to the number being entered</source>
        <translation>Цифра 0, дописывает 0 к вводимому числу</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Смена знака</translation>
    </message>
    <message>
        <source>Sign change, changes the sign of the displayed value</source>
        <translation>Смена знака, меняет знак показанного значения</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Десятичная точка</translation>
    </message>
    <message>
        <source>Decimal point, starts the decimals of the number being entered</source>
        <translation>Десятичная точка, начинает дробную часть вводимого числа</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Сложение</translation>
    </message>
    <message>
        <source>Add, adds the next number to the value displayed</source>
        <translation>Сложение, прибавляет следующее число к показанному значению</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Вычитание</translation>
    </message>
    <message>
        <source>Subtract, subtracts the next number from the value displayed</source>
        <translation>Вычитание, вычитает следующее число из показанного значения</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Умножение</translation>
    </message>
    <message>
        <source>Multiply, multiplies the value displayed by the next number</source>
        <translation>Умножение, умножает показанное значение на следующее число</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Деление</translation>
    </message>
    <message>
        <source>Divide, divides the value displayed by the next number</source>
        <translation>Деление, делит показанное значение на следующее число</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>Запись в память</translation>
    </message>
    <message>
        <source>Memory Store, stores displayed value</source>
        <translation>Запись в память, сохраняет показанное значение</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Вызов из памяти</translation>
    </message>
    <message>
        <source>Memory Recall, recalls value stored in memory</source>
        <translation>Вызов из памяти, возвращает сохранённое в памяти значение</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Обратная величина</translation>
    </message>
    <message>
        <source>Inverse of x, takes the inverse of the displayed value</source>
        <translation>Обратная величина, делит 1 на показанное значение</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Квадратный корень</translation>
    </message>
    <message>
        <source>Square Root, takes the square root of displayed value</source>
        <translation>Квадратный корень, извлекает квадратный корень из показанного значения</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Квадрат</translation>
    </message>
    <message>
        <source>Square, squares the value displayed</source>
        <translation>Квадрат, возводит показанное значение в квадрат</translation>
    </message>
    <message>
        <source>inverse square (square root), takes the square root of the displayed value</source>
        <translation>обратная к квадрату (квадратный корень), извлекает квадратный корень из показанного значения</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>Экспоненциальная запись</translation>
    </message>
    <message>
        <source>Scientific Notation, displays value using Scientific Notation</source>
        <translation>Экспоненциальная запись, показывает значение в экспоненциальной записи</translation>
    </message>
    <message>
        <source>Fixed notation</source>
        <translation>Обычная запись</translation>
    </message>
    <message>
        <source>floating point format, converts scientific notation to floating point notation</source>
        <translation>формат с плавающей точкой, переводит экспоненциальную запись в запись с плавающей точкой</translation>
    </message>
    <message>
        <source>y to the x</source>
        <translation>y в степени x</translation>
    </message>
    <message>
        <source>Exponent Function, y to the x power, the number displayed when this key is pressed is base (y), the second number entered is the exponent (x)</source>
        <translation>Возведение в степень, y в степени x, число на дисплее при нажатии этой клавиши — основание (y), следующее введённое число — показатель степени (x)</translation>
    </message>
    <message>
        <source>x-th root of y</source>
        <translation>Корень степени x из y</translation>
    </message>
    <message>
        <source>inverse exponent (root), calculates xth root of y, the number displayed when this key is pressed is base (y), the second number entered is the xth root</source>
        <translation>обратная к степени (корень), вычисляет корень степени x из y, число на дисплее при нажатии этой клавиши — подкоренное число (y), следующее введённое число — показатель корня (x)</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Процент</translation>
    </message>
    <message>
        <source>%, takes the percentage of the value displayed</source>
        <translation>%, вычисляет процент от показанного значения</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Пи</translation>
    </message>
    <message>
        <source>Pi, the constant Pi, equals 3.14159265358979</source>
        <translation>Пи, число пи, равно 3.14159265358979</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Десятичный логарифм</translation>
    </message>
    <message>
        <source>log (base 10), takes the base 10 logarithm of the value in the display</source>
        <translation>log (по основанию 10), вычисляет десятичный логарифм показанного значения</translation>
    </message>
    <message>
        <source>Ten to the x</source>
        <translation>10 в степени x</translation>
    </message>
    <message>
        <source>inverse log (base 10), displays 1 x 10 to the x power</source>
        <translation>обратная к log (по основанию 10), показывает 1 x 10 в степени x</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Натуральный логарифм</translation>
    </message>
    <message>
        <source>natural log, takes the natural logarithm (base e) of the displayed value</source>
        <translation>натуральный логарифм, вычисляет натуральный логарифм (по основанию e) показанного значения</translation>
    </message>
    <message>
        <source>e to the x</source>
        <translation>e в степени x</translation>
    </message>
    <message>
        <source>inverse natural log, takes e raised to the x power</source>
        <translation>обратная к ln, вычисляет e в степени x</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Синус</translation>
    </message>
    <message>
        <source>sin, takes the sine of the value displayed</source>
        <translation>sin, вычисляет синус показанного значения</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translation>Арксинус</translation>
    </message>
    <message>
        <source>inverse sin, takes the inverse sine of the value displayed</source>
        <translation>обратная к sin, вычисляет арксинус показанного значения</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Косинус</translation>
    </message>
    <message>
        <source>cos, takes the cosine of the value displayed</source>
        <translation>cos, вычисляет косинус показанного значения</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translation>Арккосинус</translation>
    </message>
    <message>
        <source>inverse cos, takes the inverse cosine of the value displayed</source>
        <translation>обратная к cos, вычисляет арккосинус показанного значения</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Тангенс</translation>
    </message>
    <message>
        <source>tan, takes the tangent of the value displayed</source>
        <translation>tan, вычисляет тангенс показанного значения</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translation>Арктангенс</translation>
    </message>
    <message>
        <source>inverse tan, takes the inverse tangent of the value displayed</source>
        <translation>обратная к tan, вычисляет арктангенс показанного значения</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Забой</translation>
    </message>
    <message>
        <source>Backspace, deletes the last character typed</source>
        <translation>Забой, стирает последний введённый символ</translation>
    </message>
    <message>
        <source>Inverse mode</source>
        <translation>Обратные функции</translation>
    </message>
    <message>
        <source>INV, changes select function keys to inverse function mode</source>
        <translation>INV, переключает некоторые функциональные клавиши на обратные функции</translation>
    </message>
    <message>
        <source>Inverse mode on</source>
        <translation>Обратные функции включены</translation>
    </message>
    <message>
        <source>INV (red), changes select function keys back to normal function mode</source>
        <translation>INV (красная), возвращает функциональным клавишам обычные функции</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>Открывающая скобка</translation>
    </message>
    <message>
        <source>left (open) parentheses, indicates the start of a parenthesis enclosed subcalculation</source>
        <translation>левая (открывающая) скобка, начинает вычисление в скобках</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>Закрывающая скобка</translation>
    </message>
    <message>
        <source>right (close) parenthesis, indicates the end of  a parenthesis enclosed subcalculation</source>
        <translation>правая (закрывающая) скобка, завершает вычисление в скобках</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Градусы</translation>
    </message>
    <message>
        <source>degrees/radians, switches the angular unit between degrees and radians</source>
        <translation>градусы/радианы, переключает единицу измерения углов между градусами и радианами</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Радианы</translation>
    </message>
    <message>
        <source>degrees, angular unit is set to degrees</source>
        <translation>градусы, углы измеряются в градусах</translation>
    </message>
    <message>
        <source>radians, angular unit is set to radians</source>
        <translation>радианы, углы измеряются в радианах</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Закрывает программу; предлагает сохранить документы</translation>
    </message>
    <message>
        <source>Set display resolution to 2</source>
        <translation>2 десятичных знака</translation>
    </message>
    <message>
        <source>Set display resolution to 4</source>
        <translation>4 десятичных знака</translation>
    </message>
    <message>
        <source>Set display resolution to 6</source>
        <translation>6 десятичных знаков</translation>
    </message>
    <message>
        <source>&amp;Max (up to 14)</source>
        <translation>&amp;Максимум (до 14)</translation>
    </message>
    <message>
        <source>max precision up to 14 decimal places</source>
        <translation>Максимум 14 знаков</translation>
    </message>
    <message>
        <source>&amp;Resolution</source>
        <translation>&amp;Точность</translation>
    </message>
    <message>
        <source>&amp;Make Topmost Window</source>
        <translation>&amp;Поверх всех окон</translation>
    </message>
    <message>
        <source>Set to topmost window</source>
        <translation>Окно поверх всех окон</translation>
    </message>
    <message>
        <source>&amp;Use Order of Precedence</source>
        <translation>Приоритет &amp;операций</translation>
    </message>
    <message>
        <source>Sets operation order of precedence on</source>
        <translation>* и / раньше + и -</translation>
    </message>
    <message>
        <source>&amp;About Quibbo Scientific</source>
        <translation>&amp;О программе Quibbo Scientific</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Сведения о программе, её версии и авторских правах</translation>
    </message>
    <message>
        <source>Help &amp;Info</source>
        <translation>&amp;Краткая справка</translation>
    </message>
    <message>
        <source>Help Info</source>
        <translation>Краткая справка</translation>
    </message>
    <message>
        <source>&amp;Show Accelerator Keys</source>
        <translation>&amp;Показывать горячие клавиши</translation>
    </message>
    <message>
        <source>Activates Keyboard Interface</source>
        <translation>Горячие клавиши на кнопках</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>С&amp;правка</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>No printer is installed. Add a printer in the system&apos;s settings and try again.</source>
        <translation>Принтер не установлен. Добавьте принтер в параметрах системы и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Subresult = %1</source>
        <translation>Промежуточный итог = %1</translation>
    </message>
    <message>
        <source>Result pending, hit = key</source>
        <translation>Для результата нажмите =</translation>
    </message>
    <message>
        <source>Precision = MAX</source>
        <translation>Точность = макс.</translation>
    </message>
    <message>
        <source>Precision = %1</source>
        <translation>Точность = %1</translation>
    </message>
</context>
</TS>
