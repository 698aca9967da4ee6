/*
 * Lays out the menu bar as nested constant arrays and searches them for a command's prompt. A
 * popup row points to the array of its items, so inner arrays are defined before the ones that use
 * them. The frame builds its menus from MenuBar and asks CommandPrompt what to show for a
 * highlighted item.
 */
#include "shell/MenuTable.h"

#include "keypad/Translatable.h"
#include "shell/Commands.h"

#include <iterator>

namespace
{
constexpr MenuItem fileMenu[] = {
    {QUIBBO_TRANSLATE_NOOP("Menu", "E&xit"), ID_APP_EXIT,
     QUIBBO_TRANSLATE_NOOP("Menu", "Quit the application; prompts to save documents")},
};

// The three numeric texts are not marked for translation; translate returns a text without a
// translation unchanged.
constexpr MenuItem resolutionMenu[] = {
    {"00.xx (&2)", ID_RESOLUTION_2, QUIBBO_TRANSLATE_NOOP("Menu", "Set display resolution to 2")},
    {"00.xxxx (&4)", ID_RESOLUTION_4, QUIBBO_TRANSLATE_NOOP("Menu", "Set display resolution to 4")},
    {"00.xxxxxx (&6)", ID_RESOLUTION_6, QUIBBO_TRANSLATE_NOOP("Menu", "Set display resolution to 6")},
    {QUIBBO_TRANSLATE_NOOP("Menu", "&Max (up to 14)"), ID_RESOLUTION_MAX,
     QUIBBO_TRANSLATE_NOOP("Menu", "max precision up to 14 decimal places")},
};

constexpr MenuItem settingsMenu[] = {
    {QUIBBO_TRANSLATE_NOOP("Menu", "&Resolution"), 0, "", resolutionMenu, std::size(resolutionMenu)},
    {QUIBBO_TRANSLATE_NOOP("Menu", "&Make Topmost Window"), ID_MAKE_TOPMOST_WINDOW,
     QUIBBO_TRANSLATE_NOOP("Menu", "Set to topmost window")},
    {QUIBBO_TRANSLATE_NOOP("Menu", "&Use Order of Precedence"), ID_USE_ORDER_OF_PRECEDENCE,
     QUIBBO_TRANSLATE_NOOP("Menu", "Sets operation order of precedence on")},
};

constexpr MenuItem helpMenu[] = {
    {QUIBBO_TRANSLATE_NOOP("Menu", "&About Quibbo Scientific"), ID_APP_ABOUT,
     QUIBBO_TRANSLATE_NOOP("Menu", "Display program information, version number and copyright")},
    {QUIBBO_TRANSLATE_NOOP("Menu", "Help &Info"), ID_HELP_INFO, QUIBBO_TRANSLATE_NOOP("Menu", "Help Info")},
    {QUIBBO_TRANSLATE_NOOP("Menu", "&Show Accelerator Keys"), ID_SHOW_ACCELERATOR_KEYS,
     QUIBBO_TRANSLATE_NOOP("Menu", "Activates Keyboard Interface")},
};

constexpr MenuItem menuBar[] = {
    {QUIBBO_TRANSLATE_NOOP("Menu", "&File"), 0, "", fileMenu, std::size(fileMenu)},
    {QUIBBO_TRANSLATE_NOOP("Menu", "&Settings"), 0, "", settingsMenu, std::size(settingsMenu)},
    {QUIBBO_TRANSLATE_NOOP("Menu", "&Help"), 0, "", helpMenu, std::size(helpMenu)},
};

// Searches depth first, and the first match wins. ID_RESOLUTION_4 is not under File, so the search
// goes on through Settings into Resolution and stops at its second row. Popup rows are only
// entered, never matched, so 0 finds nothing.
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
    // Never null, so that the caller can pass the result straight to translate.
    return pszPrompt ? pszPrompt : "";
}
