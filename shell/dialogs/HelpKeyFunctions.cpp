/*
 * Holds the ordered steps of Help Info and finds the words for each. A key may appear more than
 * once, as nLn does with the faces nLn and nEToX, so the text depends on the face as well as the
 * control number.
 */
#include "shell/dialogs/HelpKeyFunctions.h"

#include "keypad/KeyTable.h"

#include <QCoreApplication>

namespace
{
using namespace Control;

// The faces Icon::nHelpReciprocal to Icon::nHelpEquals of the text keys are
// shown only here.
constexpr HelpKeyFunction keyFunctions[] = {
    {Icon::nHelpEquals, nEquals},
    {Icon::nMS, nMS},
    {Icon::nMR, nMR},
    {Icon::nSqrt, nSqrt},
    {Icon::nHelpReciprocal, nReciprocal},
    {Icon::nHelpClear, nClear},
    {Icon::nHelpPercent, nPercent},
    {Icon::nSquare, nSquare},
    {Icon::nSci, nSci},
    {Icon::nPower, nPower},
    {Icon::nPi, nPi},
    {Icon::nDegrees, nDegRad, QT_TRANSLATE_NOOP("CHelpInfoDlg", "degrees, angular unit is set to degrees")},
    {Icon::nRadians, nDegRad, QT_TRANSLATE_NOOP("CHelpInfoDlg", "radians, angular unit is set to radians")},
    {Icon::nInv, nInv},
    {Icon::nInvOn, nInv},
    {Icon::nLog, nLog},
    {Icon::nTenToX, nLog},
    {Icon::nLn, nLn},
    {Icon::nEToX, nLn},
    {Icon::nSin, nSin},
    {Icon::nArcSin, nSin},
    {Icon::nCos, nCos},
    {Icon::nArcCos, nCos},
    {Icon::nTan, nTan},
    {Icon::nArcTan, nTan},
    {Icon::nFixed, nSci},
    {Icon::nOpen, nOpen},
    {Icon::nClose, nClose},
    {Icon::nRoot, nPower},
    {Icon::nInverseSquare, nSquare},
};
} // namespace

QString HelpKeyFunction::Text() const
{
    // The context must match the one in the table's QT_TRANSLATE_NOOP entries, or the text stays
    // untranslated.
    if (pszOwnText)
        return QCoreApplication::translate("CHelpInfoDlg", pszOwnText);
    // Each nControl in the table has to be one that FindKey knows, because its result is
    // dereferenced directly.
    return QCoreApplication::translate("KeyTable", FaceShowing(*FindKey(nControl), nIcon).pszDescription);
}

std::span<const HelpKeyFunction> HelpKeyFunctions() { return keyFunctions; }
