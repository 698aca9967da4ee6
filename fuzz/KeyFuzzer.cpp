// Presses arbitrary key sequences on a fresh headless session: keys, menu
// commands, stored settings no menu would write, focus changes and any text
// pasted into the display. The sanitizers report what goes wrong.
//
// The input is a list of commands, one byte each, some followed by operands:
//   0x00-0x3f  the key whose control number is 1000 + the byte (none: skipped)
//   0x80 n1 .. a token of n1 bytes, run as quibbo-keys runs it: a key's
//              token, a number or a command's token ("res:2", "precedence",
//              "new"); a token that names nothing is skipped
//   0x88 n4    a stored "Precision" value: any 32-bit integer, little-endian
//   0x89 n4    a stored "Precedence" value
//   0x8a 0x8b  the display gains / loses the focus
//   0x8c n1 .. paste n1 bytes into the display
//   0x8d n2 .. paste n2 bytes (little-endian length)
//   0x8e c n3  paste the byte c repeated n3 times (at most 1 MiB)
//   0x8f i     paste one of the awkward texts below
//   0x90       right mouse button on the form
//   0x91       Help, Show Accelerator Keys
//   otherwise  one of the keys, by the byte modulo their number

#include "engine/Operations.h"
#include "keypad/CalculatorSession.h"
#include "keypad/KeyTable.h"
#include "keypad/TokenRunner.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
constexpr std::size_t nLongestRun = 1 << 20;
// Keys on a megabyte-long entry each walk the whole text, which the
// instrumentation makes slow: an input stops once its keys have walked this
// much text, so that a long paste followed by thousands of keys is not
// mistaken for a hang.
constexpr std::size_t nTextBudget = 48u << 20;

constexpr const char* awkwardTexts[] = {
    "-",      "",        ".",        "1e99999",    "-1e-99999",   "1e",    "1e+",    "nan",    "inf", "-inf", "0x1p3",
    "1.#INF", "-1.#IND", "  1  005", "2147483648", "-2147483649", "9e307", "1e-320", "\t\n\r", "+/-", "..5",  "--5",
};

class CFuzzInput
{
public:
    CFuzzInput(const std::uint8_t* pData, std::size_t nSize) : m_pData(pData), m_nSize(nSize) {}

    bool Empty() const { return m_nPos >= m_nSize; }
    std::uint8_t Byte() { return Empty() ? 0 : m_pData[m_nPos++]; }
    std::uint32_t Unsigned(int nBytes)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < nBytes; ++i)
            value |= static_cast<std::uint32_t>(Byte()) << (8 * i);
        return value;
    }
    std::string Text(std::size_t nLength)
    {
        const std::size_t nTaken = nLength < m_nSize - m_nPos ? nLength : m_nSize - m_nPos;
        std::string text(reinterpret_cast<const char*>(m_pData + m_nPos), nTaken);
        m_nPos += nTaken;
        return text;
    }

private:
    const std::uint8_t* m_pData;
    std::size_t m_nSize;
    std::size_t m_nPos = 0;
};

const std::vector<const KeyInfo*>& Keys()
{
    static const std::vector<const KeyInfo*> keys = [] {
        std::vector<const KeyInfo*> result;
        for (const KeyInfo& key : KeyTable())
            if (key.pfnHandler != nullptr)
                result.push_back(&key);
        return result;
    }();
    return keys;
}

void Paste(CHeadlessSession& session, const std::string& text) { session.Window().EditDisplay(text); }

// Runs one command; returns the key it pressed, if any.
const KeyInfo* RunCommand(std::uint8_t command, CFuzzInput& input, CHeadlessSession& session)
{
    if (command < 0x40)
    {
        const KeyInfo* pKey = FindKey(1000 + command);
        if (pKey && pKey->pfnHandler)
        {
            session.Press(*pKey);
            return pKey;
        }
        return nullptr;
    }
    switch (command)
    {
    case 0x80:
        TokenRunner::Run(input.Text(input.Byte()), session.Session());
        return nullptr;
    case 0x88:
        session.Engine().m_nPrecision = static_cast<std::int32_t>(input.Unsigned(4));
        return nullptr;
    case 0x89:
        session.Engine().m_bPrecedence = static_cast<std::int32_t>(input.Unsigned(4));
        return nullptr;
    case 0x8a:
        session.Window().FocusDisplay(true);
        return nullptr;
    case 0x8b:
        session.Window().FocusDisplay(false);
        return nullptr;
    case 0x8c:
        Paste(session, input.Text(input.Byte()));
        return nullptr;
    case 0x8d:
        Paste(session, input.Text(input.Unsigned(2)));
        return nullptr;
    case 0x8e:
    {
        const char c = static_cast<char>(input.Byte());
        const std::size_t nCount = input.Unsigned(3) % (nLongestRun + 1);
        Paste(session, std::string(nCount, c));
        return nullptr;
    }
    case 0x8f:
        Paste(session, awkwardTexts[input.Byte() % std::size(awkwardTexts)]);
        return nullptr;
    case 0x90:
        session.View().OnRButtonDown();
        return nullptr;
    case 0x91:
        session.View().OnShowAcceleratorKeys();
        return nullptr;
    default:
    {
        const KeyInfo* pKey = Keys()[command % Keys().size()];
        session.Press(*pKey);
        return pKey;
    }
    }
}
// A digit key leaves the number being typed on show, whole: in the display
// itself, or as the exponent of the two-part text.
bool DigitShowsTheEntry(CHeadlessSession& session)
{
    const CCalculatorEngine& e = session.Engine();
    if (session.View().m_strDisplay != e.m_strEntry)
        return false;
    if (e.m_nOperator[e.m_nLevel][1] == Operation::Scientific)
        return true;
    return session.Window().GetDisplayText() == e.m_strEntry;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize)
{
    CHeadlessSession session({.bPrecedence = 1, .nPrecision = 14});
    CFuzzInput input(pData, nSize);
    std::size_t nTextWalked = 0;
    while (!input.Empty() && nTextWalked < nTextBudget)
    {
        const std::size_t nEntryBefore = session.Engine().m_strEntry.size();
        const KeyInfo* pKey = RunCommand(input.Byte(), input, session);
        // A digit the display has no room for is ignored; one it took must show.
        const bool bDigitTaken = pKey && pKey->pszToken[0] >= '0' && pKey->pszToken[0] <= '9'
                                 && pKey->pszToken[1] == '\0' && session.Engine().m_strEntry.size() != nEntryBefore;
        if (bDigitTaken && !DigitShowsTheEntry(session))
            __builtin_trap();
        nTextWalked += session.View().m_strDisplay.size() + session.Engine().m_strEntry.size() + 1;
        // The row index must stay inside the three levels whatever the keys.
        const int nLevel = session.Engine().m_nLevel;
        if (nLevel < 0 || nLevel >= CCalculatorEngine::nLevels)
            __builtin_trap();
    }
    return 0;
}
