#include "shell/MenuTable.h"

#include "shell/Commands.h"

#include <iterator>

namespace
{
constexpr MenuItem fileMenu[] = {
    {"E&xit", ID_APP_EXIT, "Quit the application; prompts to save documents"},
};

constexpr MenuItem resolutionMenu[] = {
    {"00.xx (&2)", ID_RESOLUTION_2, "Set display resolution to 2"},
    {"00.xxxx (&4)", ID_RESOLUTION_4, "Set display resolution to 4"},
    {"00.xxxxxx (&6)", ID_RESOLUTION_6, "Set display resolution to 6"},
    {"&Max (up to 14)", ID_RESOLUTION_MAX, "max precision up to 14 decimal places"},
};

constexpr MenuItem settingsMenu[] = {
    {"&Resolution", 0, "", resolutionMenu, std::size(resolutionMenu)},
    {"&Make Topmost Window", ID_MAKE_TOPMOST_WINDOW, "Set to topmost window"},
    {"&Use Order of Precedence", ID_USE_ORDER_OF_PRECEDENCE, "Sets operation order of precedence on"},
};

constexpr MenuItem helpMenu[] = {
    {"&About Quibbo Scientific", ID_APP_ABOUT, "Display program information, version number and copyright"},
    {"Help &Info", ID_HELP_INFO, "Help Info"},
    {"&Show Accelerator Keys", ID_SHOW_ACCELERATOR_KEYS, "Activates Keyboard Interface"},
};

constexpr MenuItem menuBar[] = {
    {"&File", 0, "", fileMenu, std::size(fileMenu)},
    {"&Settings", 0, "", settingsMenu, std::size(settingsMenu)},
    {"&Help", 0, "", helpMenu, std::size(helpMenu)},
};

const char* FindPrompt(std::span<const MenuItem> items, int nCommand)
{
    for (const MenuItem& item : items)
    {
        if (item.nCommand == 0)
        {
            if (const char* pszPrompt = FindPrompt(item.Popup(), nCommand))
                return pszPrompt;
        }
        else if (item.nCommand == nCommand)
        {
            return item.pszPrompt;
        }
    }
    return nullptr;
}
} // namespace

std::span<const MenuItem> MenuBar() { return menuBar; }

const char* CommandPrompt(int nCommand)
{
    const char* pszPrompt = FindPrompt(menuBar, nCommand);
    return pszPrompt ? pszPrompt : "";
}
