// What the command table says of each command beyond its handler: every row
// has the columns its kind of command needs, so that a new row without one
// fails here rather than doing nothing in one of the front ends.

#include "keypad/CommandTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{
std::string Row(const CommandInfo& command) { return "command " + std::to_string(command.nCommand); }

TEST(CommandTable, EveryCommandDoesSomethingAndCanBeGiven)
{
    for (const CommandInfo& command : CommandTable())
    {
        SCOPED_TRACE(Row(command));
        EXPECT_TRUE(command.pfnHandler || command.pfnFrameHandler) << "no handler on the session or the frame";
        EXPECT_TRUE(command.menu != Menu::None || *command.pszKeys != '\0' || *command.pszToken != '\0')
            << "neither a menu item, a key nor a token gives it";
        // The desktop frame stores what the command changed: something must change it.
        if (command.setting != StoredSetting::None)
        {
            EXPECT_TRUE(command.pfnHandler || command.pfnFrameHandler);
        }
        EXPECT_FALSE(command.pfnChecked && command.pfnFrameChecked) << "two check-mark rules";
    }
}

TEST(CommandTable, MenuItemsHaveTextPromptAndMenu)
{
    std::set<Menu> menus;
    for (const MenuTitle& title : MenuTitles())
    {
        EXPECT_NE(*title.pszText, '\0');
        menus.insert(title.menu);
    }
    for (const CommandInfo& command : CommandTable())
    {
        SCOPED_TRACE(Row(command));
        const bool bItem = command.menu != Menu::None;
        EXPECT_EQ(*command.pszMenuText != '\0', bItem) << "menu text and menu go together";
        EXPECT_EQ(*command.pszPrompt != '\0', bItem) << "a menu item has a prompt";
        if (bItem)
        {
            EXPECT_TRUE(menus.contains(command.menu)) << "the menu has no title";
        }
        else
        {
            EXPECT_FALSE(command.Checkable()) << "a check mark needs a menu item";
        }
    }
}

TEST(CommandTable, NumbersAndTokensFindTheirRow)
{
    for (const CommandInfo& command : CommandTable())
    {
        SCOPED_TRACE(Row(command));
        EXPECT_EQ(FindCommand(command.nCommand), &command);
        if (*command.pszToken == '\0')
            continue;
        EXPECT_EQ(FindCommandToken(command.pszToken), &command);
        EXPECT_NE(*command.pszDescription, '\0') << "quibbo-keys --help has no line for the token";
        // quibbo-keys gives the desktop frame's commands on the session only.
        EXPECT_NE(command.pfnHandler, nullptr) << "the token would do nothing in quibbo-keys";
    }
}

// Keys are ";"-separated key names with their modifiers, no spaces: the
// desktop program reads them as portable key-sequence text.
TEST(CommandTable, KeysAreKeyNamesSeparatedBySemicolons)
{
    for (const CommandInfo& command : CommandTable())
    {
        SCOPED_TRACE(Row(command));
        const std::string keys = command.pszKeys;
        EXPECT_EQ(keys.find(' '), std::string::npos);
        EXPECT_EQ(keys.find(";;"), std::string::npos);
        if (!keys.empty())
        {
            EXPECT_NE(keys.front(), ';');
            EXPECT_NE(keys.back(), ';');
        }
    }
}
} // namespace
