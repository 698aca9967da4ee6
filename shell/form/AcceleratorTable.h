#pragma once

#include <QChar>
#include <QHash>
#include <QSet>

class QKeyEvent;
struct KeyInfo;

// Accelerator table 128: which key of the keypad a keystroke presses, from
// the key table's typed characters and keys, and the framework's keys that
// do nothing here (copy, cut, paste, undo, next pane). The command table's
// keys (Ctrl+N, F1, ...) pass through: they are the frame's shortcuts
// (CMainFrame::CreateCommandKeys).
class CAcceleratorTable
{
public:
    CAcceleratorTable();

    enum class Kind
    {
        None,      // not an accelerator
        Key,       // presses Key()
        NoCommand, // a framework key without effect: swallowed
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
    QSet<int> m_swallowedKeys;
};
