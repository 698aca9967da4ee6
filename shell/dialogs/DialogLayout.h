#pragma once

#include <QRect>
#include <QSize>

#include <vector>

// A dialog's controls in pixels, as their template places them, before the
// texts are fitted.
struct DialogPlacement
{
    QSize size;
    std::vector<QRect> controls;
    // The height each control's text needs at the control's width; 0 for a
    // control whose text never wraps.
    std::vector<int> neededHeights;
    // Whether the control frames others (a group box): it grows with a text
    // inside it rather than moving.
    std::vector<bool> frames;
};

// Where a text needs more lines than its box holds, the box takes the height
// the text needs, every control below the box moves down by the difference,
// a frame around the box grows by it, and the dialog grows by it too.
// Everything else keeps the place its template gives it.
DialogPlacement MakeRoomForTexts(DialogPlacement placement);
