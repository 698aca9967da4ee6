#include "shell/dialogs/DialogUnits.h"

#include <QFontMetrics>

namespace
{
// Rounds a * b / c to the nearest integer, halves away from zero, as the
// layouts were first measured.
int ScaleRounded(int a, int b, int c)
{
    const long long n = static_cast<long long>(a) * b;
    return static_cast<int>(n >= 0 ? (n + c / 2) / c : -((-n + c / 2) / c));
}
} // namespace

CDialogUnits::CDialogUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    // The width of the letters as people read them: a font's own average
    // figure differs between font formats, the alphabet does not.
    const int nAlphabet =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    m_nBaseWidth = (nAlphabet / 26 + 1) / 2;
    m_nBaseHeight = metrics.height();
}

int CDialogUnits::X(int x) const { return ScaleRounded(x, m_nBaseWidth, 4); }

int CDialogUnits::Y(int y) const { return ScaleRounded(y, m_nBaseHeight, 8); }

QRect CDialogUnits::Rect(int x, int y, int cx, int cy) const
{
    const int nLeft = X(x);
    const int nTop = Y(y);
    return QRect(nLeft, nTop, X(x + cx) - nLeft, Y(y + cy) - nTop);
}

QSize CDialogUnits::Size(int cx, int cy) const { return QSize(X(cx), Y(cy)); }
