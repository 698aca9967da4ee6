#pragma once

#include <QCoreApplication>
#include <QString>

// The words a screen reader is given for what the keypad shows, where the
// characters on screen would be read out as nonsense.
class CSpokenText
{
    Q_DECLARE_TR_FUNCTIONS(CSpokenText)

public:
    // A display text: a number as it is, "infinity" for 1.#INF and so on.
    static QString Display(const QString& strDisplay);
    // A message of status pane 0: the parenthesis marks as the levels they
    // stand for, the values in it as Display() says them.
    static QString Status(const QString& strStatus);
    // The modes, as INV and deg/rad switch them.
    static QString InverseMode(bool bOn);
    static QString AngleUnit(bool bRadians);
    // What MS did with the value on display.
    static QString Stored(const QString& strDisplay);

private:
    static QString Value(const QString& strShown);
};
