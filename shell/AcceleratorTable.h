#pragma once

#include <QHash>
#include <QChar>

class QKeyEvent;
struct KeyInfo;

// Accelerator table 128: which key of the keypad a keystroke presses, from
// the key table's typed characters and keys, and the framework commands that
// do nothing here (copy, cut, paste, undo, next pane). New, open, save and
// print are the frame's menu shortcuts and pass through.
class CAcceleratorTable
{
public:
    CAcceleratorTable();

    enum class Kind
    {
        None,      // not an accelerator
        Key,       // presses Key()
        NoCommand, // a framework command without effect: swallowed
    };

    struct Translation
    {
        Kind kind = Kind::None;
        const KeyInfo* pKey = nullptr;
    };

    Translation Translate(const QKeyEvent& event) const;

private:
    // Keyed by QKeyCombination::toCombined().
    QHash<int, const KeyInfo*> m_keys;
    QHash<QChar, const KeyInfo*> m_characters;
    QHash<int, int> m_commands;
};
