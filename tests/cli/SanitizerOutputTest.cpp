/*
 * Checks that WithoutSanitizerNotes removes a suppression table and leaves other error output as
 * it was.
 */
#include "../SanitizerOutput.h"

#include <gtest/gtest.h>

namespace
{
const std::string kTable = "-----------------------------------------------------\n"
                           "Suppressions used:\n"
                           "  count      bytes template\n"
                           "      2        768 libfontconfig\n"
                           "-----------------------------------------------------\n"
                           "\n";

TEST(SanitizerOutput, DropsTheSuppressionTable)
{
    EXPECT_EQ(WithoutSanitizerNotes("quibbo: unknown option -z\n" + kTable), "quibbo: unknown option -z\n");
    EXPECT_EQ(WithoutSanitizerNotes(kTable), "");
}

TEST(SanitizerOutput, KeepsFindingsAndOtherText)
{
    // A leak report has to survive the filter, or tests that expect an empty stderr would pass
    // despite the leak.
    const std::string strLeak = "==42==ERROR: LeakSanitizer: detected memory leaks\n"
                                "Direct leak of 8 byte(s) in 1 object(s) allocated from:\n";
    EXPECT_EQ(WithoutSanitizerNotes(strLeak + kTable), strLeak);
    // A dashed rule alone does not make a table: the "Suppressions used:" heading is missing here.
    const std::string strRuled = "-----------------------------------------------------\nnot a table\n";
    EXPECT_EQ(WithoutSanitizerNotes(strRuled), strRuled);
}
} // namespace
