#include "shell/accessibility/SpokenText.h"

#include "keypad/KeyTable.h"

#include <QStringList>

// The engine's texts for the values that are no number.
QString CSpokenText::Value(const QString& strShown)
{
    if (strShown == QLatin1String("1.#INF"))
        return tr("infinity");
    if (strShown == QLatin1String("-1.#INF"))
        return tr("minus infinity");
    if (strShown == QLatin1String("-1.#IND"))
        return tr("not a number");
    return strShown;
}

QString CSpokenText::Display(const QString& strDisplay)
{
    const QString strValue = strDisplay.trimmed();
    return strValue.isEmpty() ? tr("blank") : Value(strValue);
}

QString CSpokenText::Status(const QString& strStatus)
{
    // "()" is left when the inner of two levels closes.
    if (strStatus == QLatin1String("(") || strStatus == QLatin1String("()"))
        return tr("One parenthesis open");
    if (strStatus == QLatin1String("(("))
        return tr("Two parentheses open");
    QStringList words = strStatus.split(u' ');
    for (QString& strWord : words)
        strWord = Value(strWord);
    return words.join(u' ');
}

// A mode switched on, and the angle unit, are said as the key that switches
// it is then called; INV off is no name of a face.
QString CSpokenText::InverseMode(bool bOn)
{
    return bOn ? QCoreApplication::translate("KeyTable", FindKey(Control::nInv)->inverse.pszName)
               : tr("Inverse mode off");
}

QString CSpokenText::AngleUnit(bool bRadians)
{
    const KeyInfo& key = *FindKey(Control::nDegRad);
    return QCoreApplication::translate("KeyTable", bRadians ? key.radians.pszName : key.plain.pszName);
}

QString CSpokenText::Stored(const QString& strDisplay) { return tr("%1 stored in memory").arg(Display(strDisplay)); }
