#include "shell/startup/ScaleFactorCheck.h"

#include "shell/startup/ProgramMessages.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QtGlobal>

namespace
{
// Read as Qt reads it: a number with white space around it, or nothing.
bool IsUsable(const QByteArray& factor)
{
    bool bNumber = false;
    const double nFactor = factor.toDouble(&bNumber);
    // Written so that NaN fails too.
    return !bNumber || (nFactor >= nLowestScaleFactor && nFactor <= nHighestScaleFactor);
}

QString Refusal(const char* pszVariable, const QByteArray& value)
{
    return QStringLiteral("%1=%2 is not a scale factor a window can be shown at (%3 to %4)")
        .arg(QLatin1String(pszVariable), ProgramMessages::Shown(value))
        .arg(nLowestScaleFactor)
        .arg(nHighestScaleFactor);
}
} // namespace

QString ScaleFactorProblem()
{
    if (const QByteArray factor = qgetenv("QT_SCALE_FACTOR"); !IsUsable(factor))
        return Refusal("QT_SCALE_FACTOR", factor);
    // A list of factors, one per screen, each alone or after "NAME=".
    const QByteArray screenFactors = qgetenv("QT_SCREEN_SCALE_FACTORS");
    for (const QByteArray& entry : screenFactors.split(';'))
    {
        if (!IsUsable(entry.mid(entry.indexOf('=') + 1)))
            return Refusal("QT_SCREEN_SCALE_FACTORS", screenFactors);
    }
    return QString();
}
