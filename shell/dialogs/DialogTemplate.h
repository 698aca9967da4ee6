#pragma once

#include <span>

// A dialog described once: caption, size and controls, in dialog units, in
// template order (which is also the tab order).
enum class DialogControlKind
{
    Icon,
    Static,
    PushButton,
    DefPushButton,
    GroupBox,
    ReadOnlyEdit,
};

// Control numbers with a meaning of their own: they close the dialog.
inline constexpr int IDC_OK = 1;
inline constexpr int IDC_CANCEL = 2;
// A control that nothing refers to.
inline constexpr int IDC_STATIC = -1;

struct DialogControl
{
    int nId;
    DialogControlKind kind;
    int x, y, cx, cy;
    const char* pszText;
    // The maker's web address follows the text.
    bool bMakerAddress = false;
    // Icon controls: the icon shown.
    int nIcon = 0;
};

// The caption and the texts are marked for translation in the context the
// template names, which is the dialog class's own: the dialog shows them in
// the user's language.
struct DialogTemplate
{
    const char* pszContext;
    const char* pszCaption;
    int cx, cy;
    std::span<const DialogControl> controls;
};
