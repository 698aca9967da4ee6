#include "shell/dialogs/DialogLayout.h"

#include <algorithm>
#include <numeric>

namespace
{
// One past the bottom row: where whatever lies below a control may start.
int Below(const QRect& rect) { return rect.y() + rect.height(); }

bool Encloses(const QRect& frame, const QRect& rect)
{
    return frame.top() <= rect.top() && Below(frame) >= Below(rect) && frame.left() < rect.right()
           && frame.right() > rect.left();
}
} // namespace

DialogPlacement MakeRoomForTexts(DialogPlacement placement)
{
    std::vector<QRect>& controls = placement.controls;
    // From the top down, so that a box moved by a text above it is fitted
    // where it ends up.
    std::vector<size_t> order(controls.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&controls](size_t a, size_t b) { return controls[a].top() < controls[b].top(); });

    for (const size_t nText : order)
    {
        const int nExtra = placement.neededHeights[nText] - controls[nText].height();
        if (nExtra <= 0)
            continue;
        const QRect box = controls[nText];
        for (size_t n = 0; n < controls.size(); ++n)
        {
            if (n == nText)
                continue;
            if (controls[n].top() >= Below(box))
                controls[n].translate(0, nExtra);
            else if (placement.frames[n] && Encloses(controls[n], box))
                controls[n].setHeight(controls[n].height() + nExtra);
        }
        controls[nText].setHeight(box.height() + nExtra);
        placement.size.setHeight(placement.size.height() + nExtra);
    }
    return placement;
}
