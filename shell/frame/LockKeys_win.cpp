#include "shell/frame/LockKeys_win.h"

#include <windows.h>

namespace
{
// The low bit of GetKeyState is the key's toggle state.
bool IsToggledOn(int nVirtualKey) { return (GetKeyState(nVirtualKey) & 1) != 0; }
} // namespace

LockKeyStates ReadWindowsLockKeys()
{
    LockKeyStates states;
    states.bCapsLock = IsToggledOn(VK_CAPITAL);
    states.bNumLock = IsToggledOn(VK_NUMLOCK);
    states.bScrollLock = IsToggledOn(VK_SCROLL);
    return states;
}
