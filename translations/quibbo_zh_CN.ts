<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Quibbo Scientific Version 1.1</source>
        <translation>Quibbo Scientific 版本 1.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>About Quibbo Calc</source>
        <translation>关于 Quibbo Calc</translation>
    </message>
</context>
<context>
    <name>CFormDisplay</name>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
</context>
<context>
    <name>CHelpInfoDlg</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Operation Info:</source>
        <translation>操作方法：</translation>
    </message>
    <message>
        <source>To Backspace press &lt;-- calculator key or use Backspace keyboard key.</source>
        <translation>要删除最后一个字符，请按计算器的 &lt;-- 键或键盘上的 Backspace 键。</translation>
    </message>
    <message>
        <source>To view accelerator keys, select View Accelerator  Keys under Help Menu.</source>
        <translation>要查看快捷键，请选择“帮助”菜单中的“显示快捷键”。</translation>
    </message>
    <message>
        <source>Right-click the display to enable display edit functions (copy, paste, cut, delete).</source>
        <translation>右键单击显示区可使用编辑功能（复制、粘贴、剪切、删除）。</translation>
    </message>
    <message>
        <source>Key Functions - Press button to cycle through key functions </source>
        <translation>按键功能 - 按此按钮依次查看</translation>
    </message>
    <message>
        <source>Due to 32-bit IEEE Floating Point format the maximum number is 1.798 e+308, the minimum  number is 2.225 e-308. </source>
        <translation>由于采用 32 位 IEEE 浮点格式，最大数为 1.798 e+308，最小数为 2.225 e-308。</translation>
    </message>
    <message>
        <source>Calculation results have a maximum of 15 significant digits.  Results requiring more than 15 digits are either rounded-off or converted to Scientific Notation.</source>
        <translation>计算结果最多有 15 位有效数字。超过 15 位的结果会被舍入或转换为科学记数法。</translation>
    </message>
    <message>
        <source>Parenthesis ( ) support 2 levels of subcalculations.</source>
        <translation>括号 ( ) 最多支持 2 层子运算。</translation>
    </message>
    <message>
        <source>Decimal point resolution can be fixed at 2, 4, or 6 places by selecting &quot;Settings -&gt;Resolution&quot; on the menu.</source>
        <translation>通过菜单“设置 &gt; 小数位数”，可将小数位数固定为 2、4 或 6 位。</translation>
    </message>
    <message>
        <source>Quibbo Scientific can performs calculations with or without order of precedence.  With &quot;Use Order of Precedence&quot; turned off, operations are performed in the order received.  When turned on, * and / operations have precedence over + and - .</source>
        <translation>Quibbo Scientific 可以按运算优先级计算，也可以按输入顺序计算。关闭“先乘除后加减”时，按输入的顺序进行运算；打开时，先算 * 和 /，后算 + 和 -。</translation>
    </message>
    <message>
        <source>Additional help info is at </source>
        <translation>更多帮助请访问 </translation>
    </message>
    <message>
        <source>Help Info</source>
        <translation>使用说明</translation>
    </message>
    <message>
        <source>Next key function</source>
        <translation>下一个按键功能</translation>
    </message>
    <message>
        <source>Operation Info heading</source>
        <translation>操作方法标题</translation>
    </message>
</context>
<context>
    <name>CKeyButton</name>
    <message>
        <source>%1 or %2</source>
        <comment>keys that press a key</comment>
        <translation>%1 或 %2</translation>
    </message>
    <message>
        <source>%1. Keyboard: %2</source>
        <comment>spoken: description, keys</comment>
        <translation>%1。键盘：%2</translation>
    </message>
    <message>
        <source>%1
Keyboard: %2</source>
        <comment>tooltip: description, keys</comment>
        <translation>%1
键盘：%2</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>%1 cannot be used: it is not a regular file.</source>
        <translation>无法使用 %1：它不是普通文件。</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>无法打开文档。</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>无法保存文档。</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>无标题</translation>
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
        <translation>就绪</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
</context>
<context>
    <name>CSpokenText</name>
    <message>
        <source>infinity</source>
        <translation>无穷大</translation>
    </message>
    <message>
        <source>minus infinity</source>
        <translation>负无穷大</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>不是数字</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>空</translation>
    </message>
    <message>
        <source>One parenthesis open</source>
        <translation>一个括号未闭合</translation>
    </message>
    <message>
        <source>Two parentheses open</source>
        <translation>两个括号未闭合</translation>
    </message>
    <message>
        <source>Inverse mode off</source>
        <translation>反函数模式已关闭</translation>
    </message>
    <message>
        <source>%1 stored in memory</source>
        <translation>%1 已存入内存</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>Equals</source>
        <translation>等于</translation>
    </message>
    <message>
        <source>Equals, shows the results of the current calculation</source>
        <translation>等于，显示当前计算的结果</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示区</translation>
    </message>
    <message>
        <source>Display, shows the number being entered or the last result</source>
        <translation>显示区，显示正在输入的数字或上一个结果</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clear, clears the display, operands, and functions</source>
        <translation>清除，清除显示内容、操作数和函数</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>数字 1</translation>
    </message>
    <message>
        <source>Digit 1, adds a 1 to the number being entered</source>
        <translation>数字 1，在正在输入的数字末尾添加 1</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>数字 2</translation>
    </message>
    <message>
        <source>Digit 2, adds a 2 to the number being entered</source>
        <translation>数字 2，在正在输入的数字末尾添加 2</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>数字 3</translation>
    </message>
    <message>
        <source>Digit 3, adds a 3 to the number being entered</source>
        <translation>数字 3，在正在输入的数字末尾添加 3</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>数字 4</translation>
    </message>
    <message>
        <source>Digit 4, adds a 4 to the number being entered</source>
        <translation>数字 4，在正在输入的数字末尾添加 4</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>数字 5</translation>
    </message>
    <message>
        <source>Digit 5, adds a 5 to the number being entered</source>
        <translation>数字 5，在正在输入的数字末尾添加 5</translation>
    </message>
    <message>
        <source>Digit 6</source>
        <translation>数字 6</translation>
    </message>
    <message>
        <source>Digit 6, adds a 6 to the number being entered</source>
        <translation>数字 6，在正在输入的数字末尾添加 6</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>数字 7</translation>
    </message>
    <message>
        <source>Digit 7, adds a 7 to the number being entered</source>
        <translation>数字 7，在正在输入的数字末尾添加 7</translation>
    </message>
    <message>
        <source>Digit 8</source>
        <translation>数字 8</translation>
    </message>
    <message>
        <source>Digit 8, adds an 8 to the number being entered</source>
        <translation>数字 8，在正在输入的数字末尾添加 8</translation>
    </message>
    <message>
        <source>Digit 9</source>
        <translation>数字 9</translation>
    </message>
    <message>
        <source>Digit 9, adds a 9 to the number being entered</source>
        <translation>数字 9，在正在输入的数字末尾添加 9</translation>
    </message>
    <message>
        <source>Digit 0</source>
        <translation>数字 0</translation>
    </message>
    <message>
        <source>Digit 0, adds a 0 to the number being entered</source>
        <translation>数字 0，在正在输入的数字末尾添加 0</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>更改正负号</translation>
    </message>
    <message>
        <source>Sign change, changes the sign of the displayed value</source>
        <translation>更改正负号，更改显示值的正负号</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>小数点</translation>
    </message>
    <message>
        <source>Decimal point, starts the decimals of the number being entered</source>
        <translation>小数点，开始输入数字的小数部分</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>加</translation>
    </message>
    <message>
        <source>Add, adds the next number to the value displayed</source>
        <translation>加，将下一个数加到显示值上</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>减</translation>
    </message>
    <message>
        <source>Subtract, subtracts the next number from the value displayed</source>
        <translation>减，从显示值中减去下一个数</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>乘</translation>
    </message>
    <message>
        <source>Multiply, multiplies the value displayed by the next number</source>
        <translation>乘，将显示值乘以下一个数</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>除</translation>
    </message>
    <message>
        <source>Divide, divides the value displayed by the next number</source>
        <translation>除，将显示值除以下一个数</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>存入内存</translation>
    </message>
    <message>
        <source>Memory Store, stores displayed value</source>
        <translation>存入内存，将显示值存入内存</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>读取内存</translation>
    </message>
    <message>
        <source>Memory Recall, recalls value stored in memory</source>
        <translation>读取内存，调出内存中存储的值</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>倒数</translation>
    </message>
    <message>
        <source>Inverse of x, takes the inverse of the displayed value</source>
        <translation>x 的倒数，求显示值的倒数</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>平方根</translation>
    </message>
    <message>
        <source>Square Root, takes the square root of displayed value</source>
        <translation>平方根，求显示值的平方根</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>平方</translation>
    </message>
    <message>
        <source>Square, squares the value displayed</source>
        <translation>平方，求显示值的平方</translation>
    </message>
    <message>
        <source>inverse square (square root), takes the square root of the displayed value</source>
        <translation>平方的反函数（平方根），求显示值的平方根</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>科学记数法</translation>
    </message>
    <message>
        <source>Scientific Notation, displays value using Scientific Notation</source>
        <translation>科学记数法，以科学记数法显示数值</translation>
    </message>
    <message>
        <source>Fixed notation</source>
        <translation>常规记数法</translation>
    </message>
    <message>
        <source>floating point format, converts scientific notation to floating point notation</source>
        <translation>浮点格式，将科学记数法转换为浮点记数法</translation>
    </message>
    <message>
        <source>y to the x</source>
        <translation>y 的 x 次方</translation>
    </message>
    <message>
        <source>Exponent Function, y to the x power, the number displayed when this key is pressed is base (y), the second number entered is the exponent (x)</source>
        <translation>幂函数，y 的 x 次方，按此键时显示的数为底数 (y)，之后输入的数为指数 (x)</translation>
    </message>
    <message>
        <source>x-th root of y</source>
        <translation>y 的 x 次方根</translation>
    </message>
    <message>
        <source>inverse exponent (root), calculates xth root of y, the number displayed when this key is pressed is base (y), the second number entered is the xth root</source>
        <translation>幂的反函数（开方），求 y 的 x 次方根，按此键时显示的数为被开方数 (y)，之后输入的数为根指数 (x)</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>%, takes the percentage of the value displayed</source>
        <translation>%，求显示值的百分比</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>圆周率</translation>
    </message>
    <message>
        <source>Pi, the constant Pi, equals 3.14159265358979</source>
        <translation>圆周率，常数 π，等于 3.14159265358979</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>常用对数</translation>
    </message>
    <message>
        <source>log (base 10), takes the base 10 logarithm of the value in the display</source>
        <translation>log（以 10 为底），求显示值的常用对数</translation>
    </message>
    <message>
        <source>Ten to the x</source>
        <translation>10 的 x 次方</translation>
    </message>
    <message>
        <source>inverse log (base 10), displays 1 x 10 to the x power</source>
        <translation>log（以 10 为底）的反函数，显示 1 x 10 的 x 次方</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>自然对数</translation>
    </message>
    <message>
        <source>natural log, takes the natural logarithm (base e) of the displayed value</source>
        <translation>自然对数，求显示值的自然对数（以 e 为底）</translation>
    </message>
    <message>
        <source>e to the x</source>
        <translation>e 的 x 次方</translation>
    </message>
    <message>
        <source>inverse natural log, takes e raised to the x power</source>
        <translation>ln 的反函数，求 e 的 x 次方</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>正弦</translation>
    </message>
    <message>
        <source>sin, takes the sine of the value displayed</source>
        <translation>sin，求显示值的正弦</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translation>反正弦</translation>
    </message>
    <message>
        <source>inverse sin, takes the inverse sine of the value displayed</source>
        <translation>sin 的反函数，求显示值的反正弦</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>余弦</translation>
    </message>
    <message>
        <source>cos, takes the cosine of the value displayed</source>
        <translation>cos，求显示值的余弦</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translation>反余弦</translation>
    </message>
    <message>
        <source>inverse cos, takes the inverse cosine of the value displayed</source>
        <translation>cos 的反函数，求显示值的反余弦</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>正切</translation>
    </message>
    <message>
        <source>tan, takes the tangent of the value displayed</source>
        <translation>tan，求显示值的正切</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translation>反正切</translation>
    </message>
    <message>
        <source>inverse tan, takes the inverse tangent of the value displayed</source>
        <translation>tan 的反函数，求显示值的反正切</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>退格</translation>
    </message>
    <message>
        <source>Backspace, deletes the last character typed</source>
        <translation>退格，删除最后输入的字符</translation>
    </message>
    <message>
        <source>Inverse mode</source>
        <translation>反函数模式</translation>
    </message>
    <message>
        <source>INV, changes select function keys to inverse function mode</source>
        <translation>INV，将部分函数键切换为反函数模式</translation>
    </message>
    <message>
        <source>Inverse mode on</source>
        <translation>反函数模式已开启</translation>
    </message>
    <message>
        <source>INV (red), changes select function keys back to normal function mode</source>
        <translation>INV（红色），将函数键切换回普通函数模式</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>左括号</translation>
    </message>
    <message>
        <source>left (open) parentheses, indicates the start of a parenthesis enclosed subcalculation</source>
        <translation>左括号，表示括号内子运算的开始</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>右括号</translation>
    </message>
    <message>
        <source>right (close) parenthesis, indicates the end of  a parenthesis enclosed subcalculation</source>
        <translation>右括号，表示括号内子运算的结束</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>degrees/radians, switches the angular unit between degrees and radians</source>
        <translation>角度/弧度，在角度和弧度之间切换角度单位</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>弧度</translation>
    </message>
    <message>
        <source>degrees, angular unit is set to degrees</source>
        <translation>角度，角度单位设为度</translation>
    </message>
    <message>
        <source>radians, angular unit is set to radians</source>
        <translation>弧度，角度单位设为弧度</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>退出程序；提示保存文档</translation>
    </message>
    <message>
        <source>Set display resolution to 2</source>
        <translation>显示 2 位小数</translation>
    </message>
    <message>
        <source>Set display resolution to 4</source>
        <translation>显示 4 位小数</translation>
    </message>
    <message>
        <source>Set display resolution to 6</source>
        <translation>显示 6 位小数</translation>
    </message>
    <message>
        <source>&amp;Max (up to 14)</source>
        <translation>最大 (最多 14 位)(&amp;M)</translation>
    </message>
    <message>
        <source>max precision up to 14 decimal places</source>
        <translation>最多显示 14 位小数</translation>
    </message>
    <message>
        <source>&amp;Resolution</source>
        <translation>小数位数(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Make Topmost Window</source>
        <translation>总在最前(&amp;M)</translation>
    </message>
    <message>
        <source>Set to topmost window</source>
        <translation>使窗口总在最前面</translation>
    </message>
    <message>
        <source>&amp;Use Order of Precedence</source>
        <translation>先乘除后加减(&amp;U)</translation>
    </message>
    <message>
        <source>Sets operation order of precedence on</source>
        <translation>先算 * 和 /，后算 + 和 -</translation>
    </message>
    <message>
        <source>&amp;About Quibbo Scientific</source>
        <translation>关于 Quibbo Scientific(&amp;A)</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>显示程序信息、版本号和版权</translation>
    </message>
    <message>
        <source>Help &amp;Info</source>
        <translation>使用说明(&amp;I)</translation>
    </message>
    <message>
        <source>Help Info</source>
        <translation>使用说明</translation>
    </message>
    <message>
        <source>&amp;Show Accelerator Keys</source>
        <translation>显示快捷键(&amp;S)</translation>
    </message>
    <message>
        <source>Activates Keyboard Interface</source>
        <translation>在按键上显示快捷键</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>No printer is installed. Add a printer in the system&apos;s settings and try again.</source>
        <translation>未安装打印机。请在系统设置中添加打印机，然后重试。</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Subresult = %1</source>
        <translation>中间结果 = %1</translation>
    </message>
    <message>
        <source>Result pending, hit = key</source>
        <translation>结果待定，请按 = 键</translation>
    </message>
    <message>
        <source>Precision = MAX</source>
        <translation>小数位数 = 最大</translation>
    </message>
    <message>
        <source>Precision = %1</source>
        <translation>小数位数 = %1</translation>
    </message>
</context>
</TS>
