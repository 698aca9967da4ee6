#pragma once

#include <QKeySequence>
#include <QList>

// The keys of a key-table or command-table row: ";"-separated portable
// key-sequence text ("F9", "Shift+9", "Ctrl+N"), one sequence each.
QList<QKeySequence> KeySequences(const char* pszKeys);
