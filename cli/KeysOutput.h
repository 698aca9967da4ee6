#pragma once

#include <cstdio>
#include <string>
#include <string_view>

class CHeadlessWindow;

// What quibbo-keys prints: with tracing, one line per key (name, display,
// status pane 0, TAB-separated); without, the display text at the end.
// Lines are gathered and written in large blocks.
class CKeysOutput
{
public:
    CKeysOutput(std::FILE* pFile, bool bTrace);
    CKeysOutput(const CKeysOutput&) = delete;
    CKeysOutput& operator=(const CKeysOutput&) = delete;

    // After each key or command.
    void Step(std::string_view name, const CHeadlessWindow& window)
    {
        if (m_bTrace)
            TraceLine(name, window);
    }
    // After the last token.
    void Finish(const CHeadlessWindow& window);
    // Writes what is gathered; false when writing failed, now or before.
    bool Flush();
    // Whether a write has failed: nothing more can be shown.
    bool Failed() const { return m_bFailed; }

private:
    void TraceLine(std::string_view name, const CHeadlessWindow& window);

    std::FILE* m_pFile;
    bool m_bTrace;
    bool m_bFailed = false;
    std::string m_strPending;
};
