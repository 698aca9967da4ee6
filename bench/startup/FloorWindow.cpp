// The floor of the start-up benchmark: a bare Qt Widgets window with what the
// calculator's window shows (a line edit, one push button per key, a menu bar
// and a status bar) and nothing behind it. What quibbo-scientific needs beyond
// this window's time and memory is the program's own cost.
//
// Usage: quibbo_floor_window [WIDTH HEIGHT]
// The default size is the calculator window's at 96 dpi with the default fonts.

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QString>

#include <cstdlib>

namespace
{
constexpr int nDefaultWidth = 284;
constexpr int nDefaultHeight = 297;
// As many buttons as the keypad has keys: every control but the display.
constexpr int nButtons = 37;
constexpr int nColumns = 6;

void AddMenus(QMenuBar* pMenuBar)
{
    QMenu* pFile = pMenuBar->addMenu(QStringLiteral("&File"));
    pFile->addAction(QStringLiteral("&New"));
    pFile->addAction(QStringLiteral("&Open..."));
    pFile->addAction(QStringLiteral("&Save"));
    pFile->addSeparator();
    pFile->addAction(QStringLiteral("E&xit"));
    QMenu* pSettings = pMenuBar->addMenu(QStringLiteral("&Settings"));
    pSettings->addAction(QStringLiteral("&Resolution"));
    pSettings->addAction(QStringLiteral("&Topmost"));
    QMenu* pHelp = pMenuBar->addMenu(QStringLiteral("&Help"));
    pHelp->addAction(QStringLiteral("&Help Info"));
    pHelp->addAction(QStringLiteral("&About"));
}

// The edit across the top, the buttons in rows beneath it, placed by hand
// as the calculator's form places its controls.
QWidget* MakeKeypad(QWidget* pParent)
{
    auto* pKeypad = new QWidget(pParent);
    auto* pEdit = new QLineEdit(pKeypad);
    pEdit->setAlignment(Qt::AlignRight);
    pEdit->setText(QStringLiteral("0"));
    pEdit->setGeometry(10, 10, 260, 24);
    constexpr int nWidth = 40;
    constexpr int nHeight = 22;
    for (int n = 0; n < nButtons; ++n)
    {
        auto* pButton = new QPushButton(QString::number(n + 1), pKeypad);
        pButton->setGeometry(10 + (n % nColumns) * (nWidth + 4), 44 + (n / nColumns) * (nHeight + 4), nWidth, nHeight);
    }
    return pKeypad;
}

int SizeArgument(const char* pszText, int nDefault)
{
    const int nValue = std::atoi(pszText);
    return nValue > 0 ? nValue : nDefault;
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int nWidth = argc > 2 ? SizeArgument(argv[1], nDefaultWidth) : nDefaultWidth;
    const int nHeight = argc > 2 ? SizeArgument(argv[2], nDefaultHeight) : nDefaultHeight;

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    AddMenus(window.menuBar());
    window.setCentralWidget(MakeKeypad(&window));
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.setFixedSize(nWidth, nHeight);
    window.show();
    return QApplication::exec();
}
