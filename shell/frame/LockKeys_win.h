#pragma once

// The toggle states of Caps Lock, Num Lock and Scroll Lock as Windows keeps
// them with the calling thread's keyboard state, which is up to date once the
// thread has taken a key's messages from its queue. Windows only, and free of
// Qt, so that a cross build without Qt for Windows still compiles it.
struct LockKeyStates
{
    bool bCapsLock = false;
    bool bNumLock = false;
    bool bScrollLock = false;

    bool operator==(const LockKeyStates&) const = default;
};

LockKeyStates ReadWindowsLockKeys();
