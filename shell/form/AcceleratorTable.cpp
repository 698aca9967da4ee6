#include "shell/form/AcceleratorTable.h"

#include "keypad/KeyTable.h"
#include "shell/form/KeySequences.h"

#include <QKeyEvent>

namespace
{
// The framework's edit and pane keys: copy, cut, paste, undo, next and
// previous pane. Nothing in this program answers them, and the display does
// not see them either (its own copy and paste are in its right-click menu).
const char* const s_swallowedKeys[] = {
    "Ctrl+C;Ctrl+Ins", "Ctrl+X;Shift+Del", "Ctrl+V;Shift+Ins", "Ctrl+Z;Alt+Backspace", "F6", "Shift+F6",
};

// Each sequence's key as QKeyCombination::toCombined() gives it.
QList<int> Combinations(const char* pszKeys)
{
    QList<int> combinations;
    for (const QKeySequence& sequence : KeySequences(pszKeys))
        combinations << (sequence.isEmpty() ? 0 : sequence[0].toCombined());
    return combinations;
}

constexpr Qt::KeyboardModifiers relevantModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
} // namespace

CAcceleratorTable::CAcceleratorTable()
{
    for (const KeyInfo& key : KeyTable())
    {
        if (!key.pfnHandler)
            continue;
        for (const int combination : Combinations(key.pszKeys))
            m_keys.insert(combination, &key);
        for (const QChar c : QString::fromLatin1(key.pszCharacters))
            m_characters.insert(c, &key);
    }
    for (const char* pszKeys : s_swallowedKeys)
        for (const int combination : Combinations(pszKeys))
            m_swallowedKeys.insert(combination);
}

// A named key counts with exactly its modifiers; a character counts whatever
// keys typed it (the numeric keypad, Shift), as long as neither Ctrl nor Alt
// was held.
CAcceleratorTable::Translation CAcceleratorTable::Translate(const QKeyEvent& event) const
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & relevantModifiers;
    const int combination = QKeyCombination(modifiers, static_cast<Qt::Key>(event.key())).toCombined();
    if (const KeyInfo* pKey = m_keys.value(combination))
        return {Kind::Key, pKey};
    if (m_swallowedKeys.contains(combination))
        return {Kind::NoCommand, nullptr};
    const QString strText = event.text();
    if (strText.size() == 1 && !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        if (const KeyInfo* pKey = m_characters.value(strText.front()))
            return {Kind::Key, pKey};
    return {};
}
