#include "keypad/TypedNumber.h"

#include "engine/NumberText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
int ReadWhole(const std::string& text) { return NumberText::TruncateToInt32(NumberText::Parse(text)); }

// The exponent the digit keys work out one character at a time must be the
// value read from the whole text, at every length: around the halfway points
// where a fraction of nines starts to round up to the next integer, ties
// included, and at the int limits.
TEST(TypedNumberExponent, AgreesWithTheWholeTextAtEveryLength)
{
    const std::vector<std::string> texts = {
        "0.999999999999999944488848768742172978818416595458984375",
        "0.999999999999999944488848768742172978818416595458984374999",
        "0.9999999999999999444888487687421729788184165954589843750001",
        "-0.99999999999999999",
        "1.99999999999999988897769753748434595763683319091796875",
        "1.99999999999999988897769753748434595763683319091796874",
        "7.9999999999999996",
        "7.99999999999999955591079014993738383054733276367187500",
        "1023.9999999999999",
        "1024.99999999999988",
        "2147483646.9999999",
        "2147483646.99999999",
        "-2147483647.9999999",
        "-2147483647.99999999",
        "2147483647.5",
        "99999999999.9",
        "-99999999999",
        "000000000012",
        "12.34",
        "0.",
        "-",
        "",
        ".5",
        "5.9" + std::string(40, '9') + "1",
        "3.0000000000000000000000000000001",
    };
    for (const std::string& text : texts)
    {
        // A minus comes only first, from the sign key: the digits follow it.
        TypedNumber typed = TypedNumber::Of(text.substr(0, 1));
        for (std::size_t n = 1; n <= text.size(); ++n)
        {
            const std::string prefix = text.substr(0, n);
            if (n > 1)
                typed.Extend(prefix, text.substr(n - 1, 1));
            ASSERT_EQ(ReadWhole(prefix), typed.nExponent) << "typed \"" << prefix << "\"";
            ASSERT_EQ(ReadWhole(prefix), TypedNumber::Of(prefix).nExponent) << "read \"" << prefix << "\"";
        }
    }
}

TEST(TypedNumberExponent, OtherTextsAreReadWhole)
{
    for (const std::string text : {"1e5", "+5", " 7", "1.2.3", "-1e99999", "abc"})
        EXPECT_EQ(ReadWhole(text), TypedNumber::Of(text).nExponent) << text;
    TypedNumber typed = TypedNumber::Of("1e");
    typed.Extend("1e5", "5");
    EXPECT_EQ(100000, typed.nExponent);
}
} // namespace
