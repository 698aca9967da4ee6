#pragma once

#include <span>

// The key functions that Help Info steps through: a face and what the key does.
struct HelpKeyFunction
{
    int nIcon;
    const char* pszText;
};

std::span<const HelpKeyFunction> HelpKeyFunctions();
