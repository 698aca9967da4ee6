<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Quibbo Scientific Version 1.1</source>
        <translation>Quibbo Scientific バージョン 1.1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Quibbo Calc</source>
        <translation>Quibbo Calc のバージョン情報</translation>
    </message>
</context>
<context>
    <name>CFormDisplay</name>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>すべて選択(&amp;A)</translation>
    </message>
</context>
<context>
    <name>CHelpInfoDlg</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Operation Info:</source>
        <translation>操作方法:</translation>
    </message>
    <message>
        <source>To Backspace press &lt;-- calculator key or use Backspace keyboard key.</source>
        <translation>最後の 1 文字を消すには、電卓の &lt;-- キーかキーボードの BackSpace キーを押します。</translation>
    </message>
    <message>
        <source>To view accelerator keys, select View Accelerator  Keys under Help Menu.</source>
        <translation>ショートカット キーを見るには、[ヘルプ] メニューの [ショートカット キーを表示] を選びます。</translation>
    </message>
    <message>
        <source>Right-click the display to enable display edit functions (copy, paste, cut, delete).</source>
        <translation>表示部を右クリックすると、編集機能 (コピー、貼り付け、切り取り、削除) を使えます。</translation>
    </message>
    <message>
        <source>Key Functions - Press button to cycle through key functions </source>
        <translation>キーの機能 - ボタンを押すと順に切り替わります</translation>
    </message>
    <message>
        <source>Due to 32-bit IEEE Floating Point format the maximum number is 1.798 e+308, the minimum  number is 2.225 e-308. </source>
        <translation>32 ビット IEEE 浮動小数点形式のため、最大の数は 1.798 e+308、最小の数は 2.225 e-308 です。</translation>
    </message>
    <message>
        <source>Calculation results have a maximum of 15 significant digits.  Results requiring more than 15 digits are either rounded-off or converted to Scientific Notation.</source>
        <translation>計算結果の有効桁数は最大 15 桁です。15 桁を超える結果は、丸められるか指数表記に変換されます。</translation>
    </message>
    <message>
        <source>Parenthesis ( ) support 2 levels of subcalculations.</source>
        <translation>かっこ ( ) による途中計算は 2 段階までできます。</translation>
    </message>
    <message>
        <source>Decimal point resolution can be fixed at 2, 4, or 6 places by selecting &quot;Settings -&gt;Resolution&quot; on the menu.</source>
        <translation>小数点以下の桁数は、メニューの [設定] &gt; [小数点以下の桁数] で 2、4、6 桁に固定できます。</translation>
    </message>
    <message>
        <source>Quibbo Scientific can performs calculations with or without order of precedence.  With &quot;Use Order of Precedence&quot; turned off, operations are performed in the order received.  When turned on, * and / operations have precedence over + and - .</source>
        <translation>Quibbo Scientific は、演算の優先順位に従って計算することも、入力順に計算することもできます。[演算の優先順位] がオフのときは、入力した順に計算します。オンのときは、* と / を + と - より先に計算します。</translation>
    </message>
    <message>
        <source>Additional help info is at </source>
        <translation>その他のヘルプ: </translation>
    </message>
    <message>
        <source>Help Info</source>
        <translation>使い方</translation>
    </message>
    <message>
        <source>Next key function</source>
        <translation>次のキーの機能</translation>
    </message>
    <message>
        <source>Operation Info heading</source>
        <translation>操作方法の見出し</translation>
    </message>
</context>
<context>
    <name>CKeyButton</name>
    <message>
        <source>%1 or %2</source>
        <comment>keys that press a key</comment>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <source>%1. Keyboard: %2</source>
        <comment>spoken: description, keys</comment>
        <translation>%1。キーボード: %2</translation>
    </message>
    <message>
        <source>%1
Keyboard: %2</source>
        <comment>tooltip: description, keys</comment>
        <translation>%1
キーボード: %2</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>%1 cannot be used: it is not a regular file.</source>
        <translation>%1 は使用できません。通常のファイルではありません。</translation>
    </message>
    <message>
        <source>Failed to open document.</source>
        <translation>ドキュメントを開けませんでした。</translation>
    </message>
    <message>
        <source>Failed to save document.</source>
        <translation>ドキュメントを保存できませんでした。</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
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
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
</context>
<context>
    <name>CSpokenText</name>
    <message>
        <source>infinity</source>
        <translation>無限大</translation>
    </message>
    <message>
        <source>minus infinity</source>
        <translation>マイナス無限大</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>数値ではありません</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>One parenthesis open</source>
        <translation>かっこが 1 つ開いています</translation>
    </message>
    <message>
        <source>Two parentheses open</source>
        <translation>かっこが 2 つ開いています</translation>
    </message>
    <message>
        <source>Inverse mode off</source>
        <translation>逆関数モード オフ</translation>
    </message>
    <message>
        <source>%1 stored in memory</source>
        <translation>%1 をメモリに保存しました</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>Equals</source>
        <translation>イコール</translation>
    </message>
    <message>
        <source>Equals, shows the results of the current calculation</source>
        <translation>イコール、現在の計算の結果を表示します</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>表示部</translation>
    </message>
    <message>
        <source>Display, shows the number being entered or the last result</source>
        <translation>表示部、入力中の数値または直前の結果を表示します</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Clear, clears the display, operands, and functions</source>
        <translation>クリア、表示、オペランド、関数をクリアします</translation>
    </message>
    <message>
        <source>Digit 1</source>
        <translation>数字 1</translation>
    </message>
    <message>
        <source>Digit 1, adds a 1 to the number being entered</source>
        <translation>数字 1、入力中の数値の末尾に 1 を追加します</translation>
    </message>
    <message>
        <source>Digit 2</source>
        <translation>数字 2</translation>
    </message>
    <message>
        <source>Digit 2, adds a 2 to the number being entered</source>
        <translation>数字 2、入力中の数値の末尾に 2 を追加します</translation>
    </message>
    <message>
        <source>Digit 3</source>
        <translation>数字 3</translation>
    </message>
    <message>
        <source>Digit 3, adds a 3 to the number being entered</source>
        <translation>数字 3、入力中の数値の末尾に 3 を追加します</translation>
    </message>
    <message>
        <source>Digit 4</source>
        <translation>数字 4</translation>
    </message>
    <message>
        <source>Digit 4, adds a 4 to the number being entered</source>
        <translation>数字 4、入力中の数値の末尾に 4 を追加します</translation>
    </message>
    <message>
        <source>Digit 5</source>
        <translation>数字 5</translation>
    </message>
    <message>
        <source>Digit 5, adds a 5 to the number being entered</source>
        <translation>数字 5、入力中の数値の末尾に 5 を追加します</translation>
    </message>
    <message>
        <source>Digit 6</source>
        <translation>数字 6</translation>
    </message>
    <message>
        <source>Digit 6, adds a 6 to the number being entered</source>
        <translation>数字 6、入力中の数値の末尾に 6 を追加します</translation>
    </message>
    <message>
        <source>Digit 7</source>
        <translation>数字 7</translation>
    </message>
    <message>
        <source>Digit 7, adds a 7 to the number being entered</source>
        <translation>数字 7、入力中の数値の末尾に 7 を追加します</translation>
    </message>
    <message>
        <source>Digit 8</source>
        <translation>数字 8</translation>
    </message>
    <message>
        <source>Digit 8, adds an 8 to the number being entered</source>
        <translation>数字 8、入力中の数値の末尾に 8 を追加します</translation>
    </message>
    <message>
        <source>Digit 9</source>
        <translation>数字 9</translation>
    </message>
    <message>
        <source>Digit 9, adds a 9 to the number being entered</source>
        <translation>数字 9、入力中の数値の末尾に 9 を追加します</translation>
    </message>
    <message>
        <source>Digit 0</source>
        <translation>数字 0</translation>
    </message>
    <message>
        <source>Digit 0, adds a 0 to the number being entered</source>
        <translation>数字 0、入力中の数値の末尾に 0 を追加します</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>符号の反転</translation>
    </message>
    <message>
        <source>Sign change, changes the sign of the displayed value</source>
        <translation>符号の反転、表示されている値の符号を反転します</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>小数点</translation>
    </message>
    <message>
        <source>Decimal point, starts the decimals of the number being entered</source>
        <translation>小数点、入力中の数値の小数部を始めます</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>加算</translation>
    </message>
    <message>
        <source>Add, adds the next number to the value displayed</source>
        <translation>加算、表示されている値に次の数値を足します</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>減算</translation>
    </message>
    <message>
        <source>Subtract, subtracts the next number from the value displayed</source>
        <translation>減算、表示されている値から次の数値を引きます</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>乗算</translation>
    </message>
    <message>
        <source>Multiply, multiplies the value displayed by the next number</source>
        <translation>乗算、表示されている値に次の数値を掛けます</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>除算</translation>
    </message>
    <message>
        <source>Divide, divides the value displayed by the next number</source>
        <translation>除算、表示されている値を次の数値で割ります</translation>
    </message>
    <message>
        <source>Memory store</source>
        <translation>メモリに保存</translation>
    </message>
    <message>
        <source>Memory Store, stores displayed value</source>
        <translation>メモリに保存、表示されている値をメモリに保存します</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>メモリの呼び出し</translation>
    </message>
    <message>
        <source>Memory Recall, recalls value stored in memory</source>
        <translation>メモリの呼び出し、メモリに保存した値を呼び出します</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>逆数</translation>
    </message>
    <message>
        <source>Inverse of x, takes the inverse of the displayed value</source>
        <translation>x の逆数、表示されている値の逆数を求めます</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>平方根</translation>
    </message>
    <message>
        <source>Square Root, takes the square root of displayed value</source>
        <translation>平方根、表示されている値の平方根を求めます</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>2 乗</translation>
    </message>
    <message>
        <source>Square, squares the value displayed</source>
        <translation>2 乗、表示されている値を 2 乗します</translation>
    </message>
    <message>
        <source>inverse square (square root), takes the square root of the displayed value</source>
        <translation>2 乗の逆関数 (平方根)、表示されている値の平方根を求めます</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>指数表記</translation>
    </message>
    <message>
        <source>Scientific Notation, displays value using Scientific Notation</source>
        <translation>指数表記、値を指数表記で表示します</translation>
    </message>
    <message>
        <source>Fixed notation</source>
        <translation>通常表記</translation>
    </message>
    <message>
        <source>floating point format, converts scientific notation to floating point notation</source>
        <translation>浮動小数点形式、指数表記を浮動小数点表記に変換します</translation>
    </message>
    <message>
        <source>y to the x</source>
        <translation>y の x 乗</translation>
    </message>
    <message>
        <source>Exponent Function, y to the x power, the number displayed when this key is pressed is base (y), the second number entered is the exponent (x)</source>
        <translation>べき乗関数、y の x 乗、このキーを押したときに表示されている数値が底 (y)、次に入力する数値が指数 (x) です</translation>
    </message>
    <message>
        <source>x-th root of y</source>
        <translation>y の x 乗根</translation>
    </message>
    <message>
        <source>inverse exponent (root), calculates xth root of y, the number displayed when this key is pressed is base (y), the second number entered is the xth root</source>
        <translation>べき乗の逆関数 (累乗根)、y の x 乗根を求めます、このキーを押したときに表示されている数値が y、次に入力する数値が根の次数 (x) です</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>パーセント</translation>
    </message>
    <message>
        <source>%, takes the percentage of the value displayed</source>
        <translation>%、表示されている値のパーセンテージを求めます</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>円周率</translation>
    </message>
    <message>
        <source>Pi, the constant Pi, equals 3.14159265358979</source>
        <translation>円周率、定数 π、3.14159265358979 です</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>常用対数</translation>
    </message>
    <message>
        <source>log (base 10), takes the base 10 logarithm of the value in the display</source>
        <translation>log (底 10)、表示されている値の常用対数を求めます</translation>
    </message>
    <message>
        <source>Ten to the x</source>
        <translation>10 の x 乗</translation>
    </message>
    <message>
        <source>inverse log (base 10), displays 1 x 10 to the x power</source>
        <translation>log (底 10) の逆関数、1 x 10 の x 乗を表示します</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>自然対数</translation>
    </message>
    <message>
        <source>natural log, takes the natural logarithm (base e) of the displayed value</source>
        <translation>自然対数、表示されている値の自然対数 (底 e) を求めます</translation>
    </message>
    <message>
        <source>e to the x</source>
        <translation>e の x 乗</translation>
    </message>
    <message>
        <source>inverse natural log, takes e raised to the x power</source>
        <translation>ln の逆関数、e の x 乗を求めます</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>サイン</translation>
    </message>
    <message>
        <source>sin, takes the sine of the value displayed</source>
        <translation>sin、表示されている値のサインを求めます</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translation>アークサイン</translation>
    </message>
    <message>
        <source>inverse sin, takes the inverse sine of the value displayed</source>
        <translation>sin の逆関数、表示されている値のアークサインを求めます</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>コサイン</translation>
    </message>
    <message>
        <source>cos, takes the cosine of the value displayed</source>
        <translation>cos、表示されている値のコサインを求めます</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translation>アークコサイン</translation>
    </message>
    <message>
        <source>inverse cos, takes the inverse cosine of the value displayed</source>
        <translation>cos の逆関数、表示されている値のアークコサインを求めます</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>タンジェント</translation>
    </message>
    <message>
        <source>tan, takes the tangent of the value displayed</source>
        <translation>tan、表示されている値のタンジェントを求めます</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translation>アークタンジェント</translation>
    </message>
    <message>
        <source>inverse tan, takes the inverse tangent of the value displayed</source>
        <translation>tan の逆関数、表示されている値のアークタンジェントを求めます</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>バックスペース</translation>
    </message>
    <message>
        <source>Backspace, deletes the last character typed</source>
        <translation>バックスペース、最後に入力した文字を消します</translation>
    </message>
    <message>
        <source>Inverse mode</source>
        <translation>逆関数モード</translation>
    </message>
    <message>
        <source>INV, changes select function keys to inverse function mode</source>
        <translation>INV、一部の関数キーを逆関数モードに切り替えます</translation>
    </message>
    <message>
        <source>Inverse mode on</source>
        <translation>逆関数モード オン</translation>
    </message>
    <message>
        <source>INV (red), changes select function keys back to normal function mode</source>
        <translation>INV (赤)、関数キーを通常の関数モードに戻します</translation>
    </message>
    <message>
        <source>Open parenthesis</source>
        <translation>開きかっこ</translation>
    </message>
    <message>
        <source>left (open) parentheses, indicates the start of a parenthesis enclosed subcalculation</source>
        <translation>左 (開き) かっこ、かっこで囲む途中計算の始まりを示します</translation>
    </message>
    <message>
        <source>Close parenthesis</source>
        <translation>閉じかっこ</translation>
    </message>
    <message>
        <source>right (close) parenthesis, indicates the end of  a parenthesis enclosed subcalculation</source>
        <translation>右 (閉じ) かっこ、かっこで囲む途中計算の終わりを示します</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>度</translation>
    </message>
    <message>
        <source>degrees/radians, switches the angular unit between degrees and radians</source>
        <translation>度/ラジアン、角度の単位を度とラジアンで切り替えます</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>ラジアン</translation>
    </message>
    <message>
        <source>degrees, angular unit is set to degrees</source>
        <translation>度、角度の単位は度に設定されています</translation>
    </message>
    <message>
        <source>radians, angular unit is set to radians</source>
        <translation>ラジアン、角度の単位はラジアンに設定されています</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>プログラムを終了し、ドキュメントの保存を確認します</translation>
    </message>
    <message>
        <source>Set display resolution to 2</source>
        <translation>小数点以下 2 桁で表示</translation>
    </message>
    <message>
        <source>Set display resolution to 4</source>
        <translation>小数点以下 4 桁で表示</translation>
    </message>
    <message>
        <source>Set display resolution to 6</source>
        <translation>小数点以下 6 桁で表示</translation>
    </message>
    <message>
        <source>&amp;Max (up to 14)</source>
        <translation>最大 (14 桁まで)(&amp;M)</translation>
    </message>
    <message>
        <source>max precision up to 14 decimal places</source>
        <translation>最大 14 桁まで表示</translation>
    </message>
    <message>
        <source>&amp;Resolution</source>
        <translation>小数点以下の桁数(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Make Topmost Window</source>
        <translation>常に手前に表示(&amp;M)</translation>
    </message>
    <message>
        <source>Set to topmost window</source>
        <translation>常に手前に表示</translation>
    </message>
    <message>
        <source>&amp;Use Order of Precedence</source>
        <translation>演算の優先順位(&amp;U)</translation>
    </message>
    <message>
        <source>Sets operation order of precedence on</source>
        <translation>乗除を加減より先に計算</translation>
    </message>
    <message>
        <source>&amp;About Quibbo Scientific</source>
        <translation>Quibbo Scientific のバージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>プログラムの情報、バージョン、著作権を表示します</translation>
    </message>
    <message>
        <source>Help &amp;Info</source>
        <translation>使い方(&amp;I)</translation>
    </message>
    <message>
        <source>Help Info</source>
        <translation>使い方</translation>
    </message>
    <message>
        <source>&amp;Show Accelerator Keys</source>
        <translation>ショートカット キーを表示(&amp;S)</translation>
    </message>
    <message>
        <source>Activates Keyboard Interface</source>
        <translation>キーにショートカット キーを表示します</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>No printer is installed. Add a printer in the system&apos;s settings and try again.</source>
        <translation>プリンターがインストールされていません。システムの設定でプリンターを追加してから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Subresult = %1</source>
        <translation>途中結果 = %1</translation>
    </message>
    <message>
        <source>Result pending, hit = key</source>
        <translation>結果待ち: = キーを押してください</translation>
    </message>
    <message>
        <source>Precision = MAX</source>
        <translation>小数点以下の桁数 = 最大</translation>
    </message>
    <message>
        <source>Precision = %1</source>
        <translation>小数点以下の桁数 = %1</translation>
    </message>
</context>
</TS>
