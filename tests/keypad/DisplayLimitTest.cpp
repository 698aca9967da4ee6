/*
 * Checks that the display and the engine's entry hold the same text at the edges: when the display
 * is full, when a character of several bytes is removed, and when something other than a digit key
 * changes the number between two digits. Most tests paste a text, press keys and then compare the
 * engine's entry, the view's text and the window's display. Room is counted in display places, not
 * bytes. A typed exponent is the exception to the equality, because the display formats it while
 * the entry keeps the typed digits.
 */
#include "KeypadHarness.h"

#include "keypad/DisplayLimit.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Repeats a whole string, which the count-and-character constructor of std::string cannot do for a
// character of several bytes.
std::string Repeated(const std::string& strPiece, std::size_t nTimes)
{
    std::string result;
    for (std::size_t i = 0; i < nTimes; ++i)
        result += strPiece;
    return result;
}

// The focus has to come before the edit, or the text would be shown without becoming the entry. It
// is given up again so that the keys pressed afterwards act on an unfocused display.
void Paste(Calculator& calc, const std::string& strText)
{
    calc.window.FocusDisplay(true);
    calc.window.EditDisplay(strText);
    calc.window.FocusDisplay(false);
}

// A text pasted into the display, keys pressed after it, and the number
// being typed then; the display must show exactly that number.
struct LimitCase
{
    const char* name;
    std::string strPasted;
    const char* keys;
    std::string strEntry;
};

// Prints the name alone, which keeps texts as long as the display limit out of the failure output.
std::ostream& operator<<(std::ostream& os, const LimitCase& row) { return os << row.name; }

class DisplayLimit : public testing::TestWithParam<LimitCase>
{
};

TEST_P(DisplayLimit, DisplayShowsTheWholeEntry)
{
    const LimitCase& row = GetParam();
    Calculator calc;
    Paste(calc, row.strPasted);
    calc.Press(row.keys);
    // The sizes are compared on their own first, so that a text that is one character off is
    // reported as two numbers before the long strings.
    EXPECT_EQ(row.strEntry.size(), calc.engine.m_strEntry.size());
    EXPECT_EQ(row.strEntry, calc.engine.m_strEntry);
    EXPECT_EQ(calc.engine.m_strEntry, calc.view.m_strDisplay);
    EXPECT_EQ(calc.engine.m_strEntry, calc.Display());
}

// Places follow UTF-16 units: a two-byte or three-byte UTF-8 character takes one, a four-byte
// character two, and a stray byte one. The row DigitAfterCharactersBeyondFFFF needs this limit to
// be odd: (n - 1) / 2 such characters then fill n - 1 places and leave room for the 5 but not the
// 6. With an even limit both digits would fit.
const std::size_t n = nDisplayLimit;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, DisplayLimit, testing::Values(
    LimitCase{"LongerPasteIsCut", std::string(n + 7233, '0'), "", std::string(n, '0')},
    LimitCase{"FullDisplayTakesNoDigit", std::string(n, '0'), "5", std::string(n, '0')},
    LimitCase{"DigitTakesTheLastPlace", std::string(n - 1, '0'), "5", std::string(n - 1, '0') + "5"},
    LimitCase{"FullDisplayTakesNoPoint", std::string(n, '1'), ".", std::string(n, '1')},
    LimitCase{"PointTakesTheLastPlace", std::string(n - 1, '1'), ". 5", std::string(n - 1, '1') + "."},
    LimitCase{"FullDisplayTakesNoMinus", std::string(n, '1'), "+/-", std::string(n, '1')},
    LimitCase{"MinusTakesTheLastPlace", std::string(n - 1, '1'), "+/- 5", "-" + std::string(n - 1, '1')},
    LimitCase{"BackspaceMakesRoomAgain", std::string(n, '1'), "<-- 5 6", std::string(n - 1, '1') + "5"},
    LimitCase{"CharactersCountOnceWhateverTheirBytes", Repeated("\xc3\xa9", n + 5), "", Repeated("\xc3\xa9", n)},
    LimitCase{"PasteIsCutBetweenCharacters", std::string(n - 1, 'a') + "\xe2\x82\xac\xe2\x82\xac", "", std::string(n - 1, 'a') + "\xe2\x82\xac"},
    LimitCase{"CharacterBeyondFFFFTakesTwoPlaces", std::string(n - 1, 'a') + "\xf0\x9f\x98\x80", "", std::string(n - 1, 'a')},
    // The digit keys count the places as the display does, not the bytes.
    LimitCase{"DigitAfterHalfAFieldOfTwoByteCharacters", Repeated("\xc3\xa9", 16384), "5 6", Repeated("\xc3\xa9", 16384) + "56"},
    LimitCase{"DigitTakesTheLastPlaceAfterTwoByteCharacters", Repeated("\xc3\xa9", n - 1), "5 6", Repeated("\xc3\xa9", n - 1) + "5"},
    LimitCase{"FullDisplayOfTwoByteCharactersTakesNoDigit", Repeated("\xc3\xa9", n), "5", Repeated("\xc3\xa9", n)},
    LimitCase{"DigitAfterThreeByteCharacters", Repeated("\xe2\x82\xac", n - 2), "1 . 2", Repeated("\xe2\x82\xac", n - 2) + "1."},
    LimitCase{"DigitAfterCharactersBeyondFFFF", Repeated("\xf0\x9f\x98\x80", (n - 1) / 2), "5 6", Repeated("\xf0\x9f\x98\x80", (n - 1) / 2) + "5"},
    LimitCase{"DigitAfterStrayBytes", std::string(n - 1, '\xff'), "5 6", std::string(n - 1, '\xff') + "5"}
), [](const testing::TestParamInfo<LimitCase>& param) { return std::string(param.param.name); });
// clang-format on

TEST(DisplayLimit, KeysBeyondTheLimitAreNotUsedEither)
{
    Calculator calc;
    // The paste must be longer than the limit, so that the display is full of zeros when 5 is
    // pressed. The refused 5 must not reach the engine either: 0 + 1 shows 1, where a 5 taken in
    // silently would give 6.
    Paste(calc, std::string(40000, '0'));
    EXPECT_EQ("1", calc.Press("5 + 1 =").back());
}

TEST(DisplayLimit, TypedNumberStopsAtTheLimit)
{
    Calculator calc;
    // A hundred presses more than fit, so the keys go on being refused after the first one.
    for (std::size_t i = 0; i < n + 100; ++i)
        calc.PressToken("7");
    EXPECT_EQ(std::string(n, '7'), calc.engine.m_strEntry);
    EXPECT_EQ(calc.engine.m_strEntry, calc.Display());
}

TEST(DisplayLimit, TypedExponentStopsAtTheLimit)
{
    Calculator calc;
    // After e.000 the entry holds the exponent's digits alone, so the limit applies to them
    // without counting the 1.5.
    calc.Press("1.5 e.000");
    for (std::size_t i = 0; i < n + 100; ++i)
        calc.PressToken("7");
    EXPECT_EQ(std::string(n, '7'), calc.engine.m_strEntry);
    // The entry keeps its full run of sevens, but the exponent is shown as an int and stops at the
    // largest 32-bit value.
    EXPECT_EQ("            1.5  2147483647", calc.Display());
}

// Backspace on pasted text: the display and the entry lose one character,
// however many bytes it takes; a byte that belongs to no character goes alone.
struct BackspaceCase
{
    const char* name;
    std::string strPasted;
    // What both the display and the entry must hold after one press.
    std::string strLeft;
};

std::ostream& operator<<(std::ostream& os, const BackspaceCase& row) { return os << row.name; }

class Backspace : public testing::TestWithParam<BackspaceCase>
{
};

// The end of the text decides how much goes. In "5\xe2\x82\xac\x82" the three bytes before the
// last already form a character, so only \x82 is removed. "5\xe2\x82" ends in an unfinished
// character and "5\xc0\xaf" in an invalid sequence, so they too lose a single byte.
TEST_P(Backspace, RemovesOneWholeCharacter)
{
    const BackspaceCase& row = GetParam();
    Calculator calc;
    Paste(calc, row.strPasted);
    calc.Press("<--");
    EXPECT_EQ(row.strLeft, calc.Display());
    EXPECT_EQ(row.strLeft, calc.engine.m_strEntry);
    EXPECT_EQ(row.strLeft, calc.view.m_strDisplay);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(PastedText, Backspace, testing::Values(
    BackspaceCase{"TwoByteCharacter", "5\xc3\xa9", "5"},
    BackspaceCase{"ThreeByteCharacter", "5\xe2\x82\xac", "5"},
    BackspaceCase{"FourByteCharacter", "5\xf0\x9f\x98\x80", "5"},
    BackspaceCase{"OnlyCharacter", "\xe2\x82\xac", ""},
    BackspaceCase{"AsciiAfterCharacter", "\xe2\x82\xac" "7", "\xe2\x82\xac"},
    BackspaceCase{"StrayContinuationByte", "5\xe2\x82\xac\x82", "5\xe2\x82\xac"},
    BackspaceCase{"CharacterCutShort", "5\xe2\x82", "5\xe2"},
    BackspaceCase{"InvalidByte", "5\xff", "5"},
    BackspaceCase{"OverlongSequence", "5\xc0\xaf", "5\xc0"}
), [](const testing::TestParamInfo<BackspaceCase>& param) { return std::string(param.param.name); });

// The digit keys keep what they know of the number from key to key; any other
// change of the number or the display between two digits must be seen.
class TypedNumber : public testing::TestWithParam<KeyCase>
{
};

TEST_P(TypedNumber, ShowsTheExpectedTexts) { ExpectKeyCase(GetParam()); }

// The SameLength rows swap the number for another of equal length, so its length cannot reveal the
// change: exponent 3 becomes 5 through MR, and 7 then makes 57. With 123 replaced by 2.5, the
// point is refused because there is one already, and 7 gives 2.57. In DigitAfterDisplayOnlyView
// the screen shows 1.5 while the entry is still 1.50, hence 1.507. An unfocused paste is likewise
// ignored: 12, then 99 shown, then 3 gives 123.
INSTANTIATE_TEST_SUITE_P(Keys, TypedNumber, testing::Values(
    KeyCase{"DigitAfterDisplayOnlyView", "1.50 INV e.000 7", {"1.50", "1.50", "1.5", "1.507"}},
    KeyCase{"DigitAfterEditWithoutFocus", "1 2 paste:99 3", {"1", "12", "99", "123"}},
    KeyCase{"DigitAfterFocusedPaste", "focus 1 2 paste:4 3", {"0", "1", "12", "4", "43"}},
    KeyCase{"DigitAfterRecallOfSameLength", "5 MS C 1 e.000 3 MR 7", {"              1  057"}},
    KeyCase{"PointAfterRecallOfSameLength", "2.5 MS C 123 MR . 7", {"2.57"}},
    KeyCase{"DigitAfterFunctionOfTheExponent", "1 e.000 30 sin 7", {"              1  000"}},
    KeyCase{"NegativeExponent", "1 e.000 12 +/- 3", {"              1  -123"}},
    KeyCase{"ExponentSaturates", "1 e.000 99999999999", {"              1  2147483647"}},
    KeyCase{"NegativeExponentSaturates", "1 e.000 1 +/- 9999999999", {"              1  -2147483648"}},
    KeyCase{"ExponentFractionIsDropped", "1 e.000 2.99", {"              1  002"}},
    KeyCase{"DigitAfterBackspaceOfPoint", "1 e.000 2 . <-- 5", {"              1  025"}}
), KeyCaseName{});
// clang-format on
} // namespace
