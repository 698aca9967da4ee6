#pragma once

// A finding clang-tidy must report: the header lies in a sub-folder of a
// layer, where the project's own headers live too.
inline int TidyProbeFinding(int nValue)
{
    int nFirst = nValue, nSecond = nValue;
    return nFirst + nSecond;
}
