/*
 * Ties each menu token to a small function that calls the view of the given session. A caller
 * looks a token up with FindMenuCommand and then calls pfnRun of the entry it gets, while
 * MenuCommands exposes the same table for listing.
 */
#include "cli/MenuCommands.h"

#include "cli/KeySession.h"
#include "keypad/AsciiText.h"

namespace
{
// The table holds plain function pointers that take only a session, so each fixed precision needs
// its own wrapper.
void OnResolution2(CKeySession& session) { session.View().OnResolution(2); }
void OnResolution4(CKeySession& session) { session.View().OnResolution(4); }
void OnResolution6(CKeySession& session) { session.View().OnResolution(6); }
void OnResolutionMax(CKeySession& session) { session.View().OnResolution(CCalculatorView::nResolutionMax); }
void OnUseOrderOfPrecedence(CKeySession& session) { session.View().OnUseOrderOfPrecedence(); }

// A new document reuses the engine as it is; only the view starts again.
void OnNewDocument(CKeySession& session) { session.View().OnInitialUpdate(); }

const MenuCommand s_commands[] = {
    {"res:2", &OnResolution2, "Settings, Resolution 2: \"Precision = 2\""},
    {"res:4", &OnResolution4, "Settings, Resolution 4: \"Precision = 4\""},
    {"res:6", &OnResolution6, "Settings, Resolution 6: \"Precision = 6\""},
    {"res:max", &OnResolutionMax, "Settings, Resolution Max (up to 14): \"Precision = MAX\""},
    {"precedence", &OnUseOrderOfPrecedence, "Settings, Use Order of Precedence (switches it on or off)"},
    {"new", &OnNewDocument, "new document: the display starts again at 0, the calculation stays"},
};
} // namespace

// The span and the pointers from FindMenuCommand refer to a static array, so they stay valid for
// the whole run.
std::span<const MenuCommand> MenuCommands() { return s_commands; }

const MenuCommand* FindMenuCommand(std::string_view token)
{
    for (const MenuCommand& command : s_commands)
        if (AsciiText::EqualsNoCase(command.pszToken, token))
            return &command;
    return nullptr;
}
