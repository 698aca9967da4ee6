/*
 * Holds the menus and their commands as two constant tables and answers lookups in them. Each
 * command row ties a number to its menu place, prompt, keys and token, and to its work: a function
 * on the session, a member of the desktop frame, or both in the case of ID_FILE_NEW. The small
 * functions before the tables fill the session columns: the handlers act on the view or restart
 * the session, and the check-mark rules read engine or view state when called, so a row never
 * changes when a setting does. The lookups return pointers into the table itself, which callers
 * must not free.
 */
#include "keypad/CommandTable.h"

#include "keypad/AsciiText.h"
#include "keypad/CalculatorSession.h"
#include "keypad/Translatable.h"

namespace
{
// The Max row passes this one constant to both its handler and its check-mark rule, so the value
// that is set is the value that is tested. It is a template argument there and must stay a
// compile-time constant.
constexpr int nMax = CCalculatorView::nResolutionMax;
using F = IFrameCommands;

// The handlers: what each command does to the session, as the view's
// handlers do it for the desktop menu.
template <int nPrecision> void OnResolution(CCalculatorSession& session) { session.View().OnResolution(nPrecision); }
void OnUseOrderOfPrecedence(CCalculatorSession& session) { session.View().OnUseOrderOfPrecedence(); }
// One command both shows and hides the keys: the body in KeyFaces.cpp flips m_bHideAccelerators,
// which AcceleratorsShown then reads for the check mark.
void OnShowAcceleratorKeys(CCalculatorSession& session) { session.View().OnShowAcceleratorKeys(); }
// A new document reuses the engine as it is; only the view starts again.
void OnNewDocument(CCalculatorSession& session) { session.Start(); }

// The check-mark rules.
template <int nPrecision> bool PrecisionIs(const CCalculatorSession& session)
{
    // The match is exact, so a precision of 4 marks the Resolution 4 item alone, and a precision
    // that no row names leaves all four items unmarked.
    return session.Engine().m_nPrecision == nPrecision;
}
// Only the value 1 counts as on; any other value of the flag leaves the item unmarked.
bool PrecedenceOn(const CCalculatorSession& session) { return session.Engine().m_bPrecedence == 1; }
// The flag records hiding, so the sense is turned round here: 0 means shown and gives the check
// mark.
bool AcceleratorsShown(const CCalculatorSession& session) { return session.View().m_bHideAccelerators == 0; }

// A title without a parent goes on the menu bar. Resolution names Settings as its parent and so
// hangs there as a submenu.
constexpr MenuTitle s_titles[] = {
    {.menu = Menu::File, .pszText = QUIBBO_TRANSLATE_NOOP("Menu", "&File")},
    {.menu = Menu::Settings, .pszText = QUIBBO_TRANSLATE_NOOP("Menu", "&Settings")},
    {.menu = Menu::Resolution, .pszText = QUIBBO_TRANSLATE_NOOP("Menu", "&Resolution"), .parent = Menu::Settings},
    {.menu = Menu::Help, .pszText = QUIBBO_TRANSLATE_NOOP("Menu", "&Help")},
};

// One row per command, in menu order; the commands without a menu item last.
// clang-format off
const CommandInfo s_commands[] = {
    {.nCommand = ID_APP_EXIT, .menu = Menu::File, .pszMenuText = QUIBBO_TRANSLATE_NOOP("Menu", "E&xit"),
     .pszPrompt = QUIBBO_TRANSLATE_NOOP("Menu", "Quit the application; prompts to save documents"), .pfnFrameHandler = &F::OnAppExit},
    {.nCommand = ID_RESOLUTION_2, .menu = Menu::Resolution, .pszMenuText = "00.xx (&2)",
     .pszPrompt = QUIBBO_TRANSLATE_NOOP("Menu", "Set display resolution to 2"), .pfnChecked = &PrecisionIs<2>,
     .pfnHandler = &OnResolution<2>, .setting = StoredSetting::Precision,
     .pszToken = "res:2", .pszDescription = "Settings, Resolution 2: \"Precision = 2\""},
    {.nCommand = ID_RESOLUTION_4, .menu = Menu::Resolution, .pszMenuText = "00.xxxx (&4)",
     .pszPrompt = QUIBBO_TRANSLATE_NOOP("Menu", "Set display resolution to 4"), .pfnChecked = &PrecisionIs<4>,
     .pfnHandler = &OnResolution<4>, .setting = StoredSetting::Precision,
     .pszToken = "res:4", .pszDescription = "Settings, Resolution 4: \"Precision = 4\""},
    {.nCommand = ID_RESOLUTION_6, .menu = Menu::Resolution, .pszMenuText = "00.xxxxxx (&6)",
     .pszPrompt = QUIBBO_TRANSLATE_NOOP("Menu", "Set display resolution to 6"), .pfnChecked = &PrecisionIs<6>,
     .pfnHandler = &OnResolution<6>, .setting = StoredSetting::Precision,
     .pszToken = "res:6", .pszDescription = "Settings, Resolution 6: \"Precision = 6\""},
    {.nCommand = ID_RESOLUTION_MAX, .menu = Menu::Resolution, .pszMenuText = QUIBBO_TRANSLATE_NOOP("Menu", "&Max (up to 14)"),
     .pszPrompt = QUIBBO_TRANSLATE_NOOP("Menu", "max precision up to 14 decimal places"), .pfnChecked = &PrecisionIs<nMax>,
     .pfnHandler = &OnResolution<nMax>, .setting = StoredSetting::Precision,
     .pszToken = "res:max", .pszDescription = "Settings, Resolution Max (up to 14): \"Precision = MAX\""},
    {.nCommand = ID_MAKE_TOPMOST_WINDOW, .menu = Menu::Settings, .pszMenuText = QUIBBO_TRANSLATE_NOOP("Menu", "&Make Topmost Window"),
     .pszPrompt = QUIBBO_TRANSLATE_NOOP("Menu", "Set to topmost window"), .pfnFrameChecked = &F::IsTopmost,
     .pfnFrameHandler = &F::OnMakeTopmostWindow, .setting = StoredSetting::Topmost},
    {.nCommand = ID_USE_ORDER_OF_PRECEDENCE, .menu = Menu::Settings, .pszMenuText = QUIBBO_TRANSLATE_NOOP("Menu", "&Use Order of Precedence"),
     .pszPrompt = QUIBBO_TRANSLATE_NOOP("Menu", "Sets operation order of precedence on"), .pfnChecked = &PrecedenceOn,
     .pfnHandler = &OnUseOrderOfPrecedence, .setting = StoredSetting::Precedence,
     .pszToken = "precedence", .pszDescription = "Settings, Use Order of Precedence (switches it on or off)"},
    {.nCommand = ID_APP_ABOUT, .menu = Menu::Help, .pszMenuText = QUIBBO_TRANSLATE_NOOP("Menu", "&About Quibbo Scientific"),
     .pszPrompt = QUIBBO_TRANSLATE_NOOP("Menu", "Display program information, version number and copyright"), .pfnFrameHandler = &F::OnAppAbout},
    {.nCommand = ID_HELP_INFO, .menu = Menu::Help, .pszMenuText = QUIBBO_TRANSLATE_NOOP("Menu", "Help &Info"), .pszPrompt = QUIBBO_TRANSLATE_NOOP("Menu", "Help Info"),
     .pfnFrameHandler = &F::OnHelpInfo, .pszKeys = "F1"},
    {.nCommand = ID_SHOW_ACCELERATOR_KEYS, .menu = Menu::Help, .pszMenuText = QUIBBO_TRANSLATE_NOOP("Menu", "&Show Accelerator Keys"),
     .pszPrompt = QUIBBO_TRANSLATE_NOOP("Menu", "Activates Keyboard Interface"), .pfnChecked = &AcceleratorsShown,
     .pfnHandler = &OnShowAcceleratorKeys},
    {.nCommand = ID_FILE_NEW, .pfnHandler = &OnNewDocument, .pfnFrameHandler = &F::OnFileNew, .pszKeys = "Ctrl+N",
     .pszToken = "new", .pszDescription = "new document: the display starts again at 0, the calculation stays"},
    {.nCommand = ID_FILE_OPEN, .pfnFrameHandler = &F::OnFileOpen, .pszKeys = "Ctrl+O"},
    {.nCommand = ID_FILE_SAVE, .pfnFrameHandler = &F::OnFileSave, .pszKeys = "Ctrl+S"},
    {.nCommand = ID_FILE_PRINT, .pfnFrameHandler = &F::OnFilePrint, .pszKeys = "Ctrl+P"},
};
// clang-format on
} // namespace

std::span<const CommandInfo> CommandTable() { return s_commands; }

std::span<const MenuTitle> MenuTitles() { return s_titles; }

const CommandInfo* FindCommand(int nCommand)
{
    // Command numbers must be unique: the first row with the number wins, and a second one would
    // never be found.
    for (const CommandInfo& command : s_commands)
        if (command.nCommand == nCommand)
            return &command;
    return nullptr;
}

const CommandInfo* FindCommandToken(std::string_view token)
{
    // Rows without a token hold an empty string and are passed over first, so an empty token finds
    // no command instead of the first tokenless row, Exit. With case ignored, "RES:2" finds the
    // row of "res:2".
    for (const CommandInfo& command : s_commands)
        if (*command.pszToken != '\0' && AsciiText::EqualsNoCase(command.pszToken, token))
            return &command;
    return nullptr;
}

const char* CommandPrompt(int nCommand)
{
    const CommandInfo* pCommand = FindCommand(nCommand);
    // A command without a prompt, such as ID_FILE_OPEN, also gives an empty string, so an empty
    // result does not prove the number unknown. Use FindCommand to tell the two apart.
    return pCommand ? pCommand->pszPrompt : "";
}
