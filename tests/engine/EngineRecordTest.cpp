// The record helpers themselves: the "nothing else changed" tests see only
// what Describe prints, and a field FillWithDistinctValues leaves at its
// default would hide a key that wrongly resets it.

#include "EngineRecord.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
} // namespace

TEST(EngineRecord, FillGivesEveryDescribedFieldAValueOfItsOwn)
{
    const CCalculatorEngine fresh;
    CCalculatorEngine filled;
    EngineRecord::FillWithDistinctValues(filled);

    const std::vector<std::string> before = Lines(EngineRecord::Describe(fresh));
    const std::vector<std::string> after = Lines(EngineRecord::Describe(filled));
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_NE(before[i], after[i]) << "FillWithDistinctValues leaves this field at its default";
}
