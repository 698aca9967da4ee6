#pragma once

#include "keypad/FrameCommands.h"

#include <span>
#include <string_view>

class CCalculatorSession;

// Every command of the menus and of the desktop frame's keys, described once,
// in menu order. The desktop menu bar, its prompts, check marks and keys, the
// frame's dispatch, quibbo-keys and the fuzzer all read this table; adding a
// command is one row of keypad/CommandTable.cpp and its handler
// (docs/adding-a-command.md).

// The command numbers. A menu item and its key send the same number. They
// keep the ID_ names that the menus, the frame and the tests call them by.
// NOLINTBEGIN(readability-identifier-naming)
enum Command : int
{
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_FILE_PRINT = 57607,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_HELP_INFO = 57670,
    ID_SHOW_ACCELERATOR_KEYS = 32772,
    ID_RESOLUTION_2 = 32774,
    ID_RESOLUTION_4 = 32775,
    ID_RESOLUTION_6 = 32776,
    ID_RESOLUTION_MAX = 32781,
    ID_MAKE_TOPMOST_WINDOW = 32782,
    ID_USE_ORDER_OF_PRECEDENCE = 32783,
};
// NOLINTEND(readability-identifier-naming)

// The menus of the menu bar.
enum class Menu
{
    None, // the command has no menu item: a key of the frame's, or a token
    File,
    Settings,
    Resolution,
    Help,
};

// A menu's title and where it hangs: on the menu bar (parent None) or as a
// submenu, which comes before the commands of its parent menu.
struct MenuTitle
{
    Menu menu = Menu::None;
    // "&" marks the mnemonic.
    const char* pszText = "";
    Menu parent = Menu::None;
};

// The setting a command changes, which the desktop program then stores in
// the profile.
enum class StoredSetting
{
    None,
    Precedence,
    Precision,
    Topmost,
};

struct CommandInfo
{
    int nCommand = 0;
    Menu menu = Menu::None;
    // The item's text; "&" marks the mnemonic.
    const char* pszMenuText = "";
    // Status pane 0 while the item is highlighted.
    const char* pszPrompt = "";
    // When the item shows a check mark, asked each time its menu opens: a
    // rule on the session, or on the desktop frame. An item with neither
    // carries no check mark.
    bool (*pfnChecked)(const CCalculatorSession& session) = nullptr;
    bool (IFrameCommands::*pfnFrameChecked)() const = nullptr;
    // The command's work on the session: the view's handler, in both front
    // ends.
    void (*pfnHandler)(CCalculatorSession& session) = nullptr;
    // What the desktop frame does instead, for a command that needs a window
    // (a dialog, a file, the window itself).
    void (IFrameCommands::*pfnFrameHandler)() = nullptr;
    // The setting the command changes, which the desktop program then stores.
    StoredSetting setting = StoredSetting::None;
    // Keys that give the command in the desktop window, ";"-separated, in
    // portable key-sequence text ("Ctrl+N", "F1"); they are shown on no menu
    // item.
    const char* pszKeys = "";
    // quibbo-keys: the token that gives the command (none: "") and what
    // --help says of it.
    const char* pszToken = "";
    const char* pszDescription = "";

    bool Checkable() const { return pfnChecked != nullptr || pfnFrameChecked != nullptr; }
};

std::span<const CommandInfo> CommandTable();
std::span<const MenuTitle> MenuTitles();
// nullptr when no command has that number.
const CommandInfo* FindCommand(int nCommand);
// The command a quibbo-keys token names, without regard to case; nullptr
// when none.
const CommandInfo* FindCommandToken(std::string_view token);
// The prompt of a command; empty when no command has that number.
const char* CommandPrompt(int nCommand);
