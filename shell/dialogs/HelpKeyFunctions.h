#pragma once

#include <QString>

#include <span>

// The key functions that Help Info steps through: a face and what the key
// does while it shows that face. The text is the key table's description of
// the key in that face, unless Help Info words it its own way.
struct HelpKeyFunction
{
    int nIcon;
    int nControl;
    // Help Info's own text (nullptr: the key table's).
    const char* pszOwnText = nullptr;

    // The text in the user's language.
    QString Text() const;
};

std::span<const HelpKeyFunction> HelpKeyFunctions();
