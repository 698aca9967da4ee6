#pragma once

#include <QChar>
#include <QHash>

class QKeyEvent;
struct KeyInfo;

// Accelerator table 128: which key of the keypad a keystroke presses, from
// the key table's typed characters and keys, and the framework commands that
// do nothing here (copy, cut, paste, undo, next pane). Ctrl+N, Ctrl+O, Ctrl+S
// and Ctrl+P pass through: they are the frame's document keys, shortcuts of
// actions that no menu shows (CMainFrame::CreateDocumentKeys).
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
