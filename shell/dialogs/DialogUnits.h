#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

// Dialog units: layouts are written in quarters of the font's average
// character width and eighths of its height, so they grow with the font.
class CDialogUnits
{
public:
    explicit CDialogUnits(const QFont& font);

    // Pixels of a horizontal or vertical distance from the form's origin.
    int X(int x) const;
    int Y(int y) const;
    // A rectangle's edges are converted one by one, so that neighbours that
    // touch in dialog units touch in pixels too.
    QRect Rect(int x, int y, int cx, int cy) const;
    QSize Size(int cx, int cy) const;

    int BaseWidth() const { return m_nBaseWidth; }
    int BaseHeight() const { return m_nBaseHeight; }

private:
    int m_nBaseWidth;
    int m_nBaseHeight;
};
