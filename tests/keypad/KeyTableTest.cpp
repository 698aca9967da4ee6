// What the key table says about each key beyond its handler: the name and
// description that go with the face on show, and the tokens that press it.

#include "keypad/KeyTable.h"
#include "keypad/KeyTokens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace
{
using namespace Control;

struct FaceCase
{
    const char* name;
    int nControl;
    int nIcon;
    std::string strName;
    std::string strDescription;
};

std::ostream& operator<<(std::ostream& os, const FaceCase& row) { return os << row.name; }

class FaceShown : public testing::TestWithParam<FaceCase>
{
};

TEST_P(FaceShown, NamesAndDescribesTheKey)
{
    const FaceCase& row = GetParam();
    const KeyInfo* pKey = FindKey(row.nControl);
    ASSERT_NE(pKey, nullptr);
    const KeyFace face = FaceShowing(*pKey, row.nIcon);
    EXPECT_EQ(row.strName, face.pszName);
    EXPECT_EQ(row.strDescription, face.pszDescription);
}

INSTANTIATE_TEST_SUITE_P(
    KeyTable, FaceShown,
    testing::Values(
        FaceCase{"TextKey", nPercent, 0, "Percent", "%, takes the percentage of the value displayed"},
        FaceCase{"PlainFace", nSin, 150, "Sine", "sin, takes the sine of the value displayed"},
        FaceCase{"MarkedFaceNamesThePlainMeaning", nSin, 169, "Sine", "sin, takes the sine of the value displayed"},
        FaceCase{"InverseFace", nSin, 151, "Arc sine", "inverse sin, takes the inverse sine of the value displayed"},
        FaceCase{"InverseSquareIsARoot", nSquare, 160, "Square root",
                 "inverse square (square root), takes the square root of the displayed value"},
        FaceCase{"InverseKeyInInverseMode", nInv, 145, "Inverse mode on",
                 "INV (red), changes select function keys back to normal function mode"},
        FaceCase{"Degrees", nDegRad, 142, "Degrees",
                 "degrees/radians, switches the angular unit between degrees and radians"},
        FaceCase{"DegreesMarked", nDegRad, 172, "Degrees",
                 "degrees/radians, switches the angular unit between degrees and radians"},
        FaceCase{"RadiansKeepsTheKeysDescription", nDegRad, 143, "Radians",
                 "degrees/radians, switches the angular unit between degrees and radians"},
        FaceCase{"AnotherKeysInverseIconIsNoFaceOfThisOne", nLog, 151, "Common logarithm",
                 "log (base 10), takes the base 10 logarithm of the value in the display"}),
    [](const auto& row) { return std::string(row.param.name); });

// A screen reader speaks the name: words in sentence case, no symbols to be
// spelt out ("%", "1/x", "y^x") and no capitals after the first letter.
bool IsWordsInSentenceCase(std::string_view name)
{
    if (name.empty())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i)
    {
        const char c = name[i];
        const bool bLower = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' || c == '-';
        const bool bUpper = c >= 'A' && c <= 'Z';
        if (!bLower && !(bUpper && i == 0))
            return false;
    }
    return true;
}

TEST(KeyTable, EveryFaceHasASpokenName)
{
    for (const KeyInfo& key : KeyTable())
    {
        ASSERT_NE(key.plain.pszName, nullptr) << "control " << key.nControl;
        ASSERT_NE(key.plain.pszDescription, nullptr) << "control " << key.nControl;
        EXPECT_TRUE(IsWordsInSentenceCase(key.plain.pszName)) << key.plain.pszName;
        for (const KeyFace& face : {key.inverse, key.radians})
        {
            if (face.nIcon == 0)
                continue;
            ASSERT_NE(face.pszName, nullptr) << "control " << key.nControl << " face " << face.nIcon;
            EXPECT_TRUE(IsWordsInSentenceCase(face.pszName)) << face.pszName;
            EXPECT_STRNE(face.pszName, key.plain.pszName) << "a mode face changes what the key is called";
        }
    }
}

// Every face a key can show in its window (not the accelerator marks) has
// its own place in Help Info, the places counting 1, 2, 3, ... without a
// gap; a text key shows an icon of its own there, in a place of its own. A
// new key's row without them fails here.
TEST(KeyTable, HelpInfoShowsEveryFaceOnceInItsPlace)
{
    std::vector<int> places;
    for (const KeyInfo& key : KeyTable())
    {
        for (const KeyFace& face : {key.plain, key.inverse, key.radians})
        {
            if (face.nHelpPlace != 0)
                places.push_back(face.nHelpPlace);
            if (face.nIcon != 0)
            {
                EXPECT_NE(face.nHelpPlace, 0)
                    << "control " << key.nControl << ": face " << face.nIcon << " has no place in Help Info";
            }
        }
        if (key.plain.nHelpPlace != 0 && key.plain.nIcon == 0)
        {
            EXPECT_NE(key.nHelpIcon, 0) << "control " << key.nControl << ": a text key needs a face in Help Info";
        }
        if (key.nHelpIcon != 0)
        {
            EXPECT_NE(key.plain.nHelpPlace, 0)
                << "control " << key.nControl << ": its face in Help Info has no place there";
        }
    }
    std::sort(places.begin(), places.end());
    for (std::size_t n = 0; n < places.size(); ++n)
        ASSERT_EQ(places[n], static_cast<int>(n) + 1) << "Help Info's places repeat or leave a gap";

    const auto functions = HelpKeyFunctions();
    ASSERT_EQ(functions.size(), places.size());
    for (const HelpKeyFunction& function : functions)
    {
        ASSERT_NE(function.pszText, nullptr) << "face " << function.nIcon;
        EXPECT_NE(FindKey(function.nControl), nullptr) << "face " << function.nIcon;
    }
}

// The faces a row names are faces the desktop program draws: it draws every
// number from Icon::nFirst to Icon::nLast but Icon::nUnused.
TEST(KeyTable, EveryIconIsAFace)
{
    for (const KeyInfo& key : KeyTable())
    {
        for (const int nIcon : {key.plain.nIcon, key.inverse.nIcon, key.radians.nIcon, key.nMarkedIcon, key.nHelpIcon})
        {
            if (nIcon == 0)
                continue;
            EXPECT_TRUE(nIcon >= Icon::nFirst && nIcon <= Icon::nLast && nIcon != Icon::nUnused)
                << "control " << key.nControl << ": icon " << nIcon;
        }
        EXPECT_EQ(key.face == FaceKind::Icon, key.plain.nIcon != 0) << "control " << key.nControl;
    }
}

// What Help Info says of a face: the key's description in that face, unless
// Help Info words it its own way (the angle unit says which it is).
TEST(KeyTable, HelpInfoTellsTheFunctionOfEachFace)
{
    struct HelpCase
    {
        int nIcon;
        int nControl;
        std::string strText;
    };
    const HelpCase cases[] = {
        {Icon::nHelpEquals, nEquals, "Equals, shows the results of the current calculation"},
        {Icon::nArcSin, nSin, "inverse sin, takes the inverse sine of the value displayed"},
        {Icon::nDegrees, nDegRad, "degrees, angular unit is set to degrees"},
        {Icon::nRadians, nDegRad, "radians, angular unit is set to radians"},
        {Icon::nInverseSquare, nSquare, "inverse square (square root), takes the square root of the displayed value"},
    };
    const auto functions = HelpKeyFunctions();
    for (const HelpCase& row : cases)
    {
        const auto it = std::find_if(functions.begin(), functions.end(),
                                     [&row](const HelpKeyFunction& function) { return function.nIcon == row.nIcon; });
        ASSERT_NE(it, functions.end()) << "face " << row.nIcon;
        EXPECT_EQ(it->nControl, row.nControl) << "face " << row.nIcon;
        EXPECT_EQ(it->pszText, row.strText) << "face " << row.nIcon;
    }
}

TEST(KeyTable, ControlNumbersAreUnique)
{
    for (const KeyInfo& key : KeyTable())
        EXPECT_EQ(FindKey(key.nControl), &key) << "control " << key.nControl;
    EXPECT_EQ(FindKey(1002), nullptr);
}

struct TokenCase
{
    const char* pszToken;
    int nControl; // 0: no key
};

TEST(KeyTokens, FindKeysByNameOrAliasInAnyCase)
{
    const TokenCase cases[] = {
        {"sqrt", nSqrt},      {"SQRT", nSqrt},    {"q", nSqrt},  {"SqRt", nSqrt},   {"e", nSci}, {"sci", nSci},
        {"deg/rad", nDegRad}, {"bs", nBackspace}, {"C", nClear}, {"clear", nClear}, {"7", n7},   {"", 0},
        {"sqrtx", 0},         {"sqr", 0},         {"A", 0},      {"Display", 0},
    };
    for (const TokenCase& row : cases)
    {
        const KeyInfo* pKey = KeyTokens::Find(row.pszToken);
        EXPECT_EQ(pKey ? pKey->nControl : 0, row.nControl) << "token \"" << row.pszToken << "\"";
    }
    EXPECT_EQ(KeyTokens::DigitKey('0').nControl, n0);
    EXPECT_EQ(KeyTokens::DigitKey('.').nControl, nPoint);
}
} // namespace
