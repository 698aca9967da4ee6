#include "shell/form/AcceleratorTable.h"

#include "keypad/KeyTable.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace
{
// The framework's edit and pane commands, which nothing in this program
// handles.
struct FrameworkCommand
{
    const char* pszKeys;
    int nCommand;
};

const FrameworkCommand s_commands[] = {
    {"Ctrl+C;Ctrl+Ins", 57634},      // copy
    {"Ctrl+X;Shift+Del", 57635},     // cut
    {"Ctrl+V;Shift+Ins", 57637},     // paste
    {"Ctrl+Z;Alt+Backspace", 57643}, // undo
    {"F6", 57680},                   // next pane
    {"Shift+F6", 57681},             // previous pane
};

int Combined(const QString& strKeys)
{
    const QKeySequence sequence(strKeys, QKeySequence::PortableText);
    return sequence.isEmpty() ? 0 : sequence[0].toCombined();
}

template <class Value> void AddKeys(QHash<int, Value>& table, const char* pszKeys, Value value)
{
    for (const QString& strKeys : QString::fromLatin1(pszKeys).split(u';', Qt::SkipEmptyParts))
        table.insert(Combined(strKeys), value);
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
        AddKeys(m_keys, key.pszKeys, &key);
        for (const QChar c : QString::fromLatin1(key.pszCharacters))
            m_characters.insert(c, &key);
    }
    for (const FrameworkCommand& command : s_commands)
        AddKeys(m_commands, command.pszKeys, command.nCommand);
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
    if (m_commands.contains(combination))
        return {Kind::NoCommand, nullptr};
    const QString strText = event.text();
    if (strText.size() == 1 && !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        if (const KeyInfo* pKey = m_characters.value(strText.front()))
            return {Kind::Key, pKey};
    return {};
}
