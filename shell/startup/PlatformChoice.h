#pragma once

// Chooses how the window is shown, before the application object exists. On
// a Wayland session that also has a reachable X server (Xwayland), the window
// goes through X (Qt's xcb platform): there Make Topmost Window keeps it above
// other windows and the status bar shows the lock keys, neither of which
// Wayland offers an ordinary window. A platform the user names
// (QT_QPA_PLATFORM, -platform) is left alone, and without an X server Qt's
// own choice, native Wayland, stands.
void ChoosePlatform(int argc, char* argv[]);
