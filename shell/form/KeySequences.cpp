/*
 * Splits the text at semicolons and parses each piece: "F9;Shift+9" gives two sequences, empty
 * text none.
 */
#include "shell/form/KeySequences.h"

#include <QString>

QList<QKeySequence> KeySequences(const char* pszKeys)
{
    QList<QKeySequence> sequences;
    for (const QString& strKeys : QString::fromLatin1(pszKeys).split(u';', Qt::SkipEmptyParts))
        sequences << QKeySequence(strKeys, QKeySequence::PortableText);
    return sequences;
}
