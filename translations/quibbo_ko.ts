<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Quibbo Scientific Version 1.1</source>
        <translation>Quibbo Scientific 버전 1.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>About Quibbo Calc</source>
        <translation>Quibbo Calc 정보</translation>
    </message>
</context>
<context>
    <name>CFormDisplay</name>
    <message>
        <source>&amp;Undo</source>
        <translation>실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>잘라내기(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>모두 선택(&amp;A)</translation>
    </message>
</context>
<context>
    <name>CHelpInfoDlg</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Operation Info:</source>
        <translation>사용법:</translation>
    </message>
    <message>
        <source>To Backspace press &lt;-- calculator key or use Backspace keyboard key.</source>
        <translation>마지막 문자를 지우려면 계산기의 &lt;-- 키나 키보드의 Backspace 키를 누르세요.</translation>
    </message>
    <message>
        <source>To view accelerator keys, select View Accelerator  Keys under Help Menu.</source>
        <translation>바로 가기 키를 보려면 [도움말] 메뉴에서 [바로 가기 키 표시]를 선택하세요.</translation>
    </message>
    <message>
        <source>Right-click the display to enable display edit functions (copy, paste, cut, delete).</source>
        <translation>표시창을 마우스 오른쪽 단추로 클릭하면 편집 기능(복사, 붙여넣기, 잘라내기, 삭제)을 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>Key Functions - Press button to cycle through key functions </source>
        <translation>키 기능 – 단추를 눌러 차례로 보기</translation>
    </message>
    <message>
        <source>Due to 32-bit IEEE Floating Point format the maximum number is 1.798 e+308, the minimum  number is 2.225 e-308. </source>
        <translation>32비트 IEEE 부동 소수점 형식이므로 가장 큰 수는 1.798 e+308, 가장 작은 수는 2.225 e-308입니다.</translation>
    </message>
    <message>
        <source>Calculation results have a maximum of 15 significant digits.  Results requiring more than 15 digits are either rounded-off or converted to Scientific Notation.</source>
        <translation>계산 결과의 유효 숫자는 최대 15자리입니다. 15자리가 넘는 결과는 반올림되거나 과학적 표기법으로 바뀝니다.</translation>
    </message>
    <message>
        <source>Parenthesis ( ) support 2 levels of subcalculations.</source>
        <translation>괄호 ( )로 부분 계산을 2단계까지 할 수 있습니다.</translation>
    </message>
    <message>
        <source>Decimal point resolution can be fixed at 2, 4, or 6 places by selecting &quot;Settings -&gt;Resolution&quot; on the menu.</source>
        <translation>메뉴의 [설정 &gt; 소수 자릿수]에서 소수 자릿수를 2, 4, 6자리로 정할 수 있습니다.</translation>
    </message>
    <message>
        <source>Quibbo Scientific can performs calculations with or without order of precedence.  With &quot;Use Order of Precedence&quot; turned off, operations are performed in the order received.  When turned on, * and / operations have precedence over + and - .</source>
        <translation>Quibbo Scientific은 연산 우선순위를 적용하거나 적용하지 않고 계산할 수 있습니다. [연산 우선순위 적용]을 끄면 입력한 순서대로 계산합니다. 켜면 *와 /를 +와 -보다 먼저 계산합니다.</translation>
    </message>
    <message>
        <source>Additional help info is at </source>
        <translation>추가 도움말: </translation>
    </message>
    <message>
        <source>Help Info</source>
        <translation>사용 안내</translation>
    </message>
    <message>
        <source>Next key function</source>
        <translation>다음 키 기능</translation>
    </message>
    <message>
        <source>Operation Info heading</source>
        <translation>사용법 제목</translation>
    </message>
</context>
<context>
    <name>CKeyButton</name>
    <message>
        <source>%1 or %2</source>
        <comment>keys that press a key</comment>
        <translation>%1 또는 %2</translation>
    </message>
    <message>
        <source>%1. Keyboard: %2</source>
        <comment>spoken: description, keys</comment>
        <translation>%1. 키보드: %2</translation>
    </message>
    <message>
        <source>%1
Keyboard: %2</source>
        <comment>tooltip: description, keys</comment>
        <translation>%1
키보드: %2</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>%1 cannot be used: it is not a regular file.</source>
        <translation>%1: 일반 파일이 아니므로 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>문서를 열지 못했습니다.</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>문서를 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>제목 없음</translation>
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
        <translation>준비</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
</context>
<context>
    <name>CSpokenText</name>
    <message>
        <source>infinity</source>
        <translation>무한대</translation>
    </message>
    <message>
        <source>minus infinity</source>
        <translation>음의 무한대</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>숫자 아님</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>비어 있음</translation>
    </message>
    <message>
        <source>One parenthesis open</source>
        <translation>괄호 하나 열림</translation>
    </message>
    <message>
        <source>Two parentheses open</source>
        <translation>괄호 두 개 열림</translation>
    </message>
    <message>
        <source>Inverse mode off</source>
        <translation>역함수 모드 꺼짐</translation>
    </message>
    <message>
        <source>%1 stored in memory</source>
        <translation>메모리에 %1 저장됨</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>Equals</source>
        <translation>같음</translation>
    </message>
    <message>
        <source>Equals, shows the results of the current calculation</source>
        <translation>같음, 현재 계산의 결과를 표시합니다</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>표시창</translation>
    </message>
    <message>
        <source>Display, shows the number being entered or the last result</source>
        <translation>표시창, 입력 중인 숫자나 마지막 결과를 표시합니다</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Clear, clears the display, operands, and functions</source>
        <translation>지우기, 표시창, 피연산자, 함수를 지웁니다</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>숫자 1</translation>
    </message>
    <message>
        <source>Digit 1, adds a 1 to the number being entered</source>
        <translation>숫자 1, 입력 중인 숫자 끝에 1을 붙입니다</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>숫자 2</translation>
    </message>
    <message>
        <source>Digit 2, adds a 2 to the number being entered</source>
        <translation>숫자 2, 입력 중인 숫자 끝에 2를 붙입니다</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>숫자 3</translation>
    </message>
    <message>
        <source>Digit 3, adds a 3 to the number being entered</source>
        <translation>숫자 3, 입력 중인 숫자 끝에 3을 붙입니다</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>숫자 4</translation>
    </message>
    <message>
        <source>Digit 4, adds a 4 to the number being entered</source>
        <translation>숫자 4, 입력 중인 숫자 끝에 4를 붙입니다</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>숫자 5</translation>
    </message>
    <message>
        <source>Digit 5, adds a 5 to the number being entered</source>
        <translation>숫자 5, 입력 중인 숫자 끝에 5를 붙입니다</translation>
    </message>
    <message>
        <source>Digit 6</source>
        <translation>숫자 6</translation>
    </message>
    <message>
        <source>Digit 6, adds a 6 to the number being entered</source>
        <translation>숫자 6, 입력 중인 숫자 끝에 6을 붙입니다</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>숫자 7</translation>
    </message>
    <message>
        <source>Digit 7, adds a 7 to the number being entered</source>
        <translation>숫자 7, 입력 중인 숫자 끝에 7을 붙입니다</translation>
    </message>
    <message>
        <source>Digit 8</source>
        <translation>숫자 8</translation>
    </message>
    <message>
        <source>Digit 8, adds an 8 to the number being entered</source>
        <translation>숫자 8, 입력 중인 숫자 끝에 8을 붙입니다</translation>
    </message>
    <message>
        <source>Digit 9</source>
        <translation>숫자 9</translation>
    </message>
    <message>
        <source>Digit 9, adds a 9 to the number being entered</source>
        <translation>숫자 9, 입력 중인 숫자 끝에 9를 붙입니다</translation>
    </message>
    <message>
        <source>Digit 0</source>
        <translation>숫자 0</translation>
    </message>
    <message>
        <source>Digit 0, adds a 0 to the number being entered</source>
        <translation>숫자 0, 입력 중인 숫자 끝에 0을 붙입니다</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>부호 바꾸기</translation>
    </message>
    <message>
        <source>Sign change, changes the sign of the displayed value</source>
        <translation>부호 바꾸기, 표시된 값의 부호를 바꿉니다</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>소수점</translation>
    </message>
    <message>
        <source>Decimal point, starts the decimals of the number being entered</source>
        <translation>소수점, 입력 중인 숫자의 소수 부분을 시작합니다</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>더하기</translation>
    </message>
    <message>
        <source>Add, adds the next number to the value displayed</source>
        <translation>더하기, 표시된 값에 다음 숫자를 더합니다</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>빼기</translation>
    </message>
    <message>
        <source>Subtract, subtracts the next number from the value displayed</source>
        <translation>빼기, 표시된 값에서 다음 숫자를 뺍니다</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>곱하기</translation>
    </message>
    <message>
        <source>Multiply, multiplies the value displayed by the next number</source>
        <translation>곱하기, 표시된 값에 다음 숫자를 곱합니다</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>나누기</translation>
    </message>
    <message>
        <source>Divide, divides the value displayed by the next number</source>
        <translation>나누기, 표시된 값을 다음 숫자로 나눕니다</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>메모리 저장</translation>
    </message>
    <message>
        <source>Memory Store, stores displayed value</source>
        <translation>메모리 저장, 표시된 값을 저장합니다</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>메모리 불러오기</translation>
    </message>
    <message>
        <source>Memory Recall, recalls value stored in memory</source>
        <translation>메모리 불러오기, 메모리에 저장된 값을 불러옵니다</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>역수</translation>
    </message>
    <message>
        <source>Inverse of x, takes the inverse of the displayed value</source>
        <translation>x의 역수, 표시된 값의 역수를 구합니다</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>제곱근</translation>
    </message>
    <message>
        <source>Square Root, takes the square root of displayed value</source>
        <translation>제곱근, 표시된 값의 제곱근을 구합니다</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>제곱</translation>
    </message>
    <message>
        <source>Square, squares the value displayed</source>
        <translation>제곱, 표시된 값을 제곱합니다</translation>
    </message>
    <message>
        <source>inverse square (square root), takes the square root of the displayed value</source>
        <translation>제곱의 역함수(제곱근), 표시된 값의 제곱근을 구합니다</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>과학적 표기법</translation>
    </message>
    <message>
        <source>Scientific Notation, displays value using Scientific Notation</source>
        <translation>과학적 표기법, 값을 과학적 표기법으로 표시합니다</translation>
    </message>
    <message>
        <source>Fixed notation</source>
        <translation>일반 표기법</translation>
    </message>
    <message>
        <source>floating point format, converts scientific notation to floating point notation</source>
        <translation>부동 소수점 형식, 과학적 표기법을 부동 소수점 표기로 바꿉니다</translation>
    </message>
    <message>
        <source>y to the x</source>
        <translation>y의 x제곱</translation>
    </message>
    <message>
        <source>Exponent Function, y to the x power, the number displayed when this key is pressed is base (y), the second number entered is the exponent (x)</source>
        <translation>거듭제곱 함수, y의 x제곱, 이 키를 누를 때 표시된 숫자가 밑(y)이고 다음에 입력한 숫자가 지수(x)입니다</translation>
    </message>
    <message>
        <source>x-th root of y</source>
        <translation>y의 x제곱근</translation>
    </message>
    <message>
        <source>inverse exponent (root), calculates xth root of y, the number displayed when this key is pressed is base (y), the second number entered is the xth root</source>
        <translation>거듭제곱의 역함수(거듭제곱근), y의 x제곱근을 구합니다, 이 키를 누를 때 표시된 숫자가 밑(y)이고 다음에 입력한 숫자가 거듭제곱근의 지수(x)입니다</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>퍼센트</translation>
    </message>
    <message>
        <source>%, takes the percentage of the value displayed</source>
        <translation>%, 표시된 값의 백분율을 구합니다</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>파이</translation>
    </message>
    <message>
        <source>Pi, the constant Pi, equals 3.14159265358979</source>
        <translation>파이, 원주율 상수, 값은 3.14159265358979</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>상용로그</translation>
    </message>
    <message>
        <source>log (base 10), takes the base 10 logarithm of the value in the display</source>
        <translation>log (밑 10), 표시된 값의 상용로그를 구합니다</translation>
    </message>
    <message>
        <source>Ten to the x</source>
        <translation>10의 x제곱</translation>
    </message>
    <message>
        <source>inverse log (base 10), displays 1 x 10 to the x power</source>
        <translation>log (밑 10)의 역함수, 1 x 10의 x제곱을 표시합니다</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>자연로그</translation>
    </message>
    <message>
        <source>natural log, takes the natural logarithm (base e) of the displayed value</source>
        <translation>자연로그, 표시된 값의 자연로그(밑 e)를 구합니다</translation>
    </message>
    <message>
        <source>e to the x</source>
        <translation>e의 x제곱</translation>
    </message>
    <message>
        <source>inverse natural log, takes e raised to the x power</source>
        <translation>ln의 역함수, e의 x제곱을 구합니다</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>사인</translation>
    </message>
    <message>
        <source>sin, takes the sine of the value displayed</source>
        <translation>sin, 표시된 값의 사인을 구합니다</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translation>아크사인</translation>
    </message>
    <message>
        <source>inverse sin, takes the inverse sine of the value displayed</source>
        <translation>sin의 역함수, 표시된 값의 아크사인을 구합니다</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>코사인</translation>
    </message>
    <message>
        <source>cos, takes the cosine of the value displayed</source>
        <translation>cos, 표시된 값의 코사인을 구합니다</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translation>아크코사인</translation>
    </message>
    <message>
        <source>inverse cos, takes the inverse cosine of the value displayed</source>
        <translation>cos의 역함수, 표시된 값의 아크코사인을 구합니다</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>탄젠트</translation>
    </message>
    <message>
        <source>tan, takes the tangent of the value displayed</source>
        <translation>tan, 표시된 값의 탄젠트를 구합니다</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translation>아크탄젠트</translation>
    </message>
    <message>
        <source>inverse tan, takes the inverse tangent of the value displayed</source>
        <translation>tan의 역함수, 표시된 값의 아크탄젠트를 구합니다</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>백스페이스</translation>
    </message>
    <message>
        <source>Backspace, deletes the last character typed</source>
        <translation>백스페이스, 마지막으로 입력한 문자를 지웁니다</translation>
    </message>
    <message>
        <source>Inverse mode</source>
        <translation>역함수 모드</translation>
    </message>
    <message>
        <source>INV, changes select function keys to inverse function mode</source>
        <translation>INV, 일부 함수 키를 역함수 모드로 바꿉니다</translation>
    </message>
    <message>
        <source>Inverse mode on</source>
        <translation>역함수 모드 켜짐</translation>
    </message>
    <message>
        <source>INV (red), changes select function keys back to normal function mode</source>
        <translation>INV(빨간색), 함수 키를 일반 함수 모드로 되돌립니다</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>여는 괄호</translation>
    </message>
    <message>
        <source>left (open) parentheses, indicates the start of a parenthesis enclosed subcalculation</source>
        <translation>왼쪽(여는) 괄호, 괄호로 묶는 부분 계산을 시작합니다</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>닫는 괄호</translation>
    </message>
    <message>
        <source>right (close) parenthesis, indicates the end of  a parenthesis enclosed subcalculation</source>
        <translation>오른쪽(닫는) 괄호, 괄호로 묶은 부분 계산을 끝냅니다</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>도</translation>
    </message>
    <message>
        <source>degrees/radians, switches the angular unit between degrees and radians</source>
        <translation>도/라디안, 각도 단위를 도와 라디안으로 번갈아 바꿉니다</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>라디안</translation>
    </message>
    <message>
        <source>degrees, angular unit is set to degrees</source>
        <translation>도, 각도를 도 단위로 계산합니다</translation>
    </message>
    <message>
        <source>radians, angular unit is set to radians</source>
        <translation>라디안, 각도를 라디안 단위로 계산합니다</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>프로그램을 끝냅니다. 문서 저장 여부를 묻습니다</translation>
    </message>
    <message>
        <source>Set display resolution to 2</source>
        <translation>소수 2자리까지 표시</translation>
    </message>
    <message>
        <source>Set display resolution to 4</source>
        <translation>소수 4자리까지 표시</translation>
    </message>
    <message>
        <source>Set display resolution to 6</source>
        <translation>소수 6자리까지 표시</translation>
    </message>
    <message>
        <source>&amp;Max (up to 14)</source>
        <translation>최대 14자리(&amp;M)</translation>
    </message>
    <message>
        <source>max precision up to 14 decimal places</source>
        <translation>소수 최대 14자리까지 표시</translation>
    </message>
    <message>
        <source>&amp;Resolution</source>
        <translation>소수 자릿수(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Make Topmost Window</source>
        <translation>항상 위에 표시(&amp;M)</translation>
    </message>
    <message>
        <source>Set to topmost window</source>
        <translation>창을 항상 맨 위에 표시</translation>
    </message>
    <message>
        <source>&amp;Use Order of Precedence</source>
        <translation>연산 우선순위 적용(&amp;U)</translation>
    </message>
    <message>
        <source>Sets operation order of precedence on</source>
        <translation>*, /를 +, -보다 먼저 계산</translation>
    </message>
    <message>
        <source>&amp;About Quibbo Scientific</source>
        <translation>Quibbo Scientific 정보(&amp;A)</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>프로그램 정보, 버전 번호, 저작권 표시</translation>
    </message>
    <message>
        <source>Help &amp;Info</source>
        <translation>사용 안내(&amp;I)</translation>
    </message>
    <message>
        <source>Help Info</source>
        <translation>사용 안내</translation>
    </message>
    <message>
        <source>&amp;Show Accelerator Keys</source>
        <translation>바로 가기 키 표시(&amp;S)</translation>
    </message>
    <message>
        <source>Activates Keyboard Interface</source>
        <translation>계산기 키에 바로 가기 키 표시</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>설정(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>No printer is installed. Add a printer in the system&apos;s settings and try again.</source>
        <translation>설치된 프린터가 없습니다. 시스템 설정에서 프린터를 추가한 후 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Subresult = %1</source>
        <translation>중간 결과 = %1</translation>
    </message>
    <message>
        <source>Result pending, hit = key</source>
        <translation>결과 대기 중, = 키를 누르세요</translation>
    </message>
    <message>
        <source>Precision = MAX</source>
        <translation>소수 자릿수 = 최대</translation>
    </message>
    <message>
        <source>Precision = %1</source>
        <translation>소수 자릿수 = %1</translation>
    </message>
</context>
</TS>
