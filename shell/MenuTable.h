#pragma once

#include <cstddef>
#include <span>

// The menu bar, described once: titles, items, mnemonics ("&" marks the
// underlined letter), command numbers and the prompts that status pane 0
// shows while an item is highlighted. Texts and prompts are marked for the
// "Menu" context (keypad/Translatable.h); the frame shows them translated.
struct MenuItem
{
    const char* pszText;
    // 0 for a popup, whose items follow in pPopup.
    int nCommand;
    // Empty for a popup.
    const char* pszPrompt;
    const MenuItem* pPopup = nullptr;
    std::size_t nPopupItems = 0;

    std::span<const MenuItem> Popup() const { return {pPopup, nPopupItems}; }
};

std::span<const MenuItem> MenuBar();
// The prompt of a command; empty when no menu item sends it.
const char* CommandPrompt(int nCommand);
