#pragma once

// Marks a text that the desktop program shows in the user's language.
//
// keypad/ knows no Qt, so the mark does nothing here: the text stays the
// English original, which quibbo-keys and the tests see. Qt's lupdate is told
// to read the mark as QT_TRANSLATE_NOOP (-tr-function-alias
// QT_TRANSLATE_NOOP+=QUIBBO_TRANSLATE_NOOP), so every marked text gets an
// entry in translations/*.ts under its context; the shell translates it with
// QCoreApplication::translate(context, text).
//
// The contexts:
//   "KeyTable"  the keys' spoken names and descriptions (keypad/KeyTable.cpp)
//   "Status"    status pane 0; "%1" stands for a number, which stays as the
//               engine formats it (keypad/WindowSystem.h)
//   "Menu"      menu items and their prompts
#define QUIBBO_TRANSLATE_NOOP(context, text) text
