/*
 * Pairs key faces with controls in a fixed table and finds the translated description of each row,
 * either from the row's own text or from the keypad's key table.
 */
#include "shell/HelpKeyFunctions.h"

#include "keypad/KeyTable.h"

#include <QCoreApplication>

namespace
{
using namespace Control;

// The faces 161 to 164 of the text keys are shown only here.
constexpr HelpKeyFunction keyFunctions[] = {
    {164, nEquals},
    {132, nMS},
    {133, nMR},
    {136, nSqrt},
    {161, nReciprocal},
    {162, nClear},
    {163, nPercent},
    {138, nSquare},
    {139, nSci},
    {140, nPower},
    {141, nPi},
    {142, nDegRad, QT_TRANSLATE_NOOP("CHelpInfoDlg", "degrees, angular unit is set to degrees")},
    {143, nDegRad, QT_TRANSLATE_NOOP("CHelpInfoDlg", "radians, angular unit is set to radians")},
    {144, nInv},
    {145, nInv},
    {146, nLog},
    {147, nLog},
    {148, nLn},
    {149, nLn},
    {150, nSin},
    {151, nSin},
    {152, nCos},
    {153, nCos},
    {154, nTan},
    {155, nTan},
    {156, nSci},
    {157, nOpen},
    {158, nClose},
    {159, nPower},
    {160, nSquare},
};
} // namespace

QString HelpKeyFunction::Text() const
{
    if (pszOwnText)
        return QCoreApplication::translate("CHelpInfoDlg", pszOwnText);
    // FindKey's result is dereferenced at once, so a row without its own text must name a control
    // that the key table holds. The icon then picks the face: rows 144 and 145 both name nInv.
    return QCoreApplication::translate("KeyTable", FaceShowing(*FindKey(nControl), nIcon).pszDescription);
}

std::span<const HelpKeyFunction> HelpKeyFunctions() { return keyFunctions; }
