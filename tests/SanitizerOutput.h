#pragma once

#include <string>
#include <string_view>

// What a test that reads a child's standard error should compare: the text
// without the sanitizers' own notes that report no fault. Today that is the
// leak checker's "Suppressions used" table, which lists leaks that the
// suppression file accepts (inside system libraries) and appears or not
// depending on the machine. Every report of a fault stays in the text, so a
// test that expects nothing there still fails on it.
inline std::string WithoutSanitizerNotes(std::string_view err)
{
    constexpr std::string_view kRule = "-----------------------------------------------------\n";
    constexpr std::string_view kTitle = "Suppressions used:\n";
    std::string result;
    std::size_t pos = 0;
    while (pos < err.size())
    {
        const std::size_t start = err.find(kRule, pos);
        if (start == std::string_view::npos || err.substr(start + kRule.size(), kTitle.size()) != kTitle)
        {
            const std::size_t stop = start == std::string_view::npos ? err.size() : start + kRule.size();
            result.append(err.substr(pos, stop - pos));
            pos = stop;
            continue;
        }
        result.append(err.substr(pos, start - pos));
        // The table ends with a second rule; blank lines follow it.
        const std::size_t end = err.find(kRule, start + kRule.size() + kTitle.size());
        pos = end == std::string_view::npos ? err.size() : end + kRule.size();
        while (pos < err.size() && err[pos] == '\n')
            ++pos;
    }
    return result;
}
