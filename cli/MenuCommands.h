#pragma once

#include <span>
#include <string_view>

class CKeySession;

// Menu and document commands given as tokens, doing what the desktop
// program's Settings menu and new-document command do, minus the profile.
struct MenuCommand
{
    const char* pszToken;
    void (*pfnRun)(CKeySession& session);
    const char* pszDescription;
};

std::span<const MenuCommand> MenuCommands();
// The command a token names, without regard to case; nullptr when none.
const MenuCommand* FindMenuCommand(std::string_view token);
